#include "game/content/StandInAnimals.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "game/content/Animals.h"
#include "game/wildlife/DamageManager.h"
#include "game/wildlife/InnocentDamageManager.h"

namespace {

/// Makes the animal `root`, `height` tall at the shoulder, shootable: its tag, a body box for the weapons'
/// rays and arrows, an audio source for its death cry and hit points `Hits`.
template <class Hits>
ww::SceneObject& standIn(ww::SceneObject& root, const char* tag, float height) {
    root.setTag(tag);
    auto& body = root.addComponent<ww::BoxCollider>();
    body.size = {0.5f, height * 0.55f, 1.5f};
    body.center = {0.0f, height * 0.7f, 0.0f};
    root.addComponent<ww::AudioSource>();
    root.addComponent<Hits>();
    return root;
}

}  // namespace

const ww::Template& StandInAnimals::huntable() {
    static const ww::Template t{"StandInStag", [](ww::Scene& scene) -> ww::SceneObject& {
                                    return standIn<DamageManager>(Animals::stag().build(scene), "Animal",
                                                                  1.22f);
                                }};
    return t;
}

const ww::Template& StandInAnimals::protectedAnimal() {
    static const ww::Template t{"StandInHind", [](ww::Scene& scene) -> ww::SceneObject& {
                                    return standIn<InnocentDamageManager>(Animals::hind().build(scene),
                                                                          "InnocentAnimal", 1.05f);
                                }};
    return t;
}
