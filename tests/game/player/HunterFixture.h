#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"
#include "tests/support/TestEngine.h"

namespace ww::test {

/// A silent clip of `seconds`, named `name`, so tests can tell which clip a source plays.
inline AudioClipPtr testClip(const char* name, float seconds = 0.5f) {
    return std::make_shared<AudioClip>(name, std::vector<float>(size_t(8000 * seconds), 0.0f), 8000);
}

/// Whether `source` sounds `clip` now (as its main clip or a one-shot).
inline bool sounds(const AudioSource& source, const AudioClipPtr& clip) {
    const auto voices = source.voices();
    return std::any_of(voices.begin(), voices.end(),
                       [&](const AudioSource::Voice& v) { return v.clip == clip; });
}

/// A flat ground with its top at y = 0 and the hunter's body standing on it at the origin: capsule,
/// body, selector with four weapon slots (slot 0 owned), a view camera with its look component, and
/// both audio sources with clips of their own.
class HunterTest : public ::testing::Test {
protected:
    static constexpr int kPlayerLayer = 8;

    HunterTest() {
        SceneObject& ground = te.make("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {100, 1, 100};

        player = &te.make("Player");
        player->setTag("Player");
        player->setLayer(kPlayerLayer);
        capsule = &player->addComponent<CharacterCapsule>();
        capsule->radius = 0.4f;
        loop = &player->addComponent<AudioSource>();
        oneShots = &player->addComponent<AudioSource>();
        selector = &player->addComponent<weaponselector>();
        view = &te.make("View", player);
        view->transform().setLocalPosition({0, 1.75f, 0});
        look = &view->addComponent<camerarotate>();
        for (int slot = 0; slot < 4; ++slot) {
            SceneObject& w = te.make("Weapon" + std::to_string(slot), view);
            w.setActive(false);
            selector->Weapons.push_back(w);
        }
        selector->HaveWeapons = {true, false, false, false};

        body = &player->addComponent<playercontroller>();
        body->mycamera = *view;
        body->recoilCamera = *view;
        body->mask = ~LayerMask::of(kPlayerLayer);
        body->myAudioSource = *loop;
        body->myAudioSource2 = *oneShots;
        body->walkloop = testClip("walk");
        body->runloop = testClip("run");
        body->crouchloop = testClip("crouch");
        body->climbloop = testClip("climb");
        body->jumpclip = testClip("jump");
        body->landclip = testClip("land");
        body->hurtsounds = {testClip("hurt0"), testClip("hurt1"), testClip("hurt2")};
        loop->setClip(body->walkloop);
    }

    ~HunterTest() override { te.engine().virtualInput().clearDirect(); }

    VirtualInput& input() { return te.engine().virtualInput(); }

    /// Steps until the capsule stands on the ground (at most two seconds).
    void settle() {
        ASSERT_TRUE(te.stepUntil([&] { return capsule->isGrounded(); }, 120));
    }

    /// A box collider of `size` at `position`.
    SceneObject& box(const char* name, glm::vec3 position, glm::vec3 size) {
        SceneObject& o = te.make(name);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>().size = size;
        return o;
    }

    TestEngine te;
    SceneObject* player;
    SceneObject* view;
    CharacterCapsule* capsule;
    AudioSource* loop;
    AudioSource* oneShots;
    weaponselector* selector;
    camerarotate* look;
    playercontroller* body;
};

}  // namespace ww::test
