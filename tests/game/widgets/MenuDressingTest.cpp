/*
 * Checks the small scripts that dress the menus: music and effect volumes, the music switch, the
 * turning camera and the canvas render mode. Each test puts a script on a bare object, changes the
 * state it watches (DataCentre, the settings store, the time scale or the loaded scene) and steps
 * the world before reading the result.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/SceneNames.h"
#include "game/widgets/AudioPlaying.h"
#include "game/widgets/BGMUSICForBIRDSCRIPT.h"
#include "game/widgets/BGMUSICScript.h"
#include "game/widgets/MenuCameraRotate.h"
#include "game/widgets/MyUICameraSettings.h"
#include "game/widgets/SOUNDScript.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

class MenuDressing : public test::ProfileFixture {
protected:
    /// An object with a looping audio source of one second and `Script` on it.
    template <class Script>
    AudioSource& sourceWith(const std::string& name) {
        SceneObject& object = world.make(name);
        auto& source = object.addComponent<AudioSource>();
        source.setClip(std::make_shared<AudioClip>(name, std::vector<float>(8000, 0.1f), 8000));
        source.setLoop(true);
        // The script goes on last, so it finds the source with its clip and loop flag already set.
        object.addComponent<Script>();
        return source;
    }
};

TEST_F(MenuDressing, MusicFollowsTheMusicVolumeWithinAFrame) {
    AudioSource& music = sourceWith<BGMUSICScript>("Music");
    AudioSource& birdMusic = sourceWith<BGMUSICForBIRDSCRIPT>("BirdMusic");
    // The second volume shows that the scripts keep following the value and do not just copy it
    // once.
    for (float volume : {0.3f, 0.8f}) {
        DataCentre::MUSIC = volume;
        world.step();
        EXPECT_FLOAT_EQ(music.volume, volume);
        EXPECT_FLOAT_EQ(birdMusic.volume, volume);
    }
    // BGMUSICScript sets the volume without starting the source, while BGMUSICForBIRDSCRIPT also
    // plays it.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(birdMusic.isPlaying());
}

TEST_F(MenuDressing, EffectsTakeTheSoundVolumeOnlyWhenTheyFirstStart) {
    DataCentre::SOUND = 0.4f;
    AudioSource& early = sourceWith<SOUNDScript>("Early");
    world.step();
    DataCentre::SOUND = 0.9f;
    AudioSource& late = sourceWith<SOUNDScript>("Late");
    world.step();
    EXPECT_FLOAT_EQ(early.volume, 0.4f);
    EXPECT_FLOAT_EQ(late.volume, 0.9f);
}

TEST_F(MenuDressing, MusicSwitchInTheSettingsStoreSilencesAndRestartsMusic) {
    AudioSource& music = sourceWith<AudioPlaying>("Music");
    // The stored value is inverted: 1 silences the music and 0 lets it play.
    world.engine().settings().setInt("Music", 1);
    world.step(2);
    EXPECT_FALSE(music.enabled());
    EXPECT_FALSE(music.isPlaying());
    world.engine().settings().setInt("Music", 0);
    world.step();
    EXPECT_TRUE(music.enabled());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MenuDressing, MenuCameraTurnsSevenDegreesPerSecondOfGameTimeAndKeepsTheScreenAwake) {
    SceneObject& rig = world.make("Rig");
    rig.addComponent<MenuCameraRotate>();
    world.step();  // starts it; no turn yet worth measuring
    const glm::quat before = rig.transform().rotation();
    world.stepSeconds(2.0);
    // Undoing the first rotation leaves the turn made since, whose angle is 7 x 2 = 14 degrees.
    // The tolerance of 0.3 allows for about 0.04 s of frame rounding.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * rig.transform().rotation()));
    EXPECT_NEAR(turned, 14.0f, 0.3f);
    EXPECT_EQ(world.engine().device().sleepTimeout(), Device::SleepTimeout::Never);

    world.engine().time().setTimeScale(0.0f);
    const glm::quat paused = rig.transform().rotation();
    world.stepSeconds(1.0);
    EXPECT_EQ(rig.transform().rotation(), paused);
}

TEST_F(MenuDressing, CanvasRendersInCameraSpaceOnlyInTheMainMenuScene) {
    SceneManager& scenes = world.engine().scenes();
    // Index k exists only once there are k + 1 scenes, hence `<=`. The scenes added are empty.
    while (scenes.sceneCount() <= SceneNames::kMainMenuIndex)
        scenes.add("Scene" + std::to_string(scenes.sceneCount()), [](Scene&) {});
    SceneObject& camera = world.make("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>();
    SceneObject& ui = world.make("Canvas");
    SceneObject& mainMenu = world.make("MainMenu", &ui);
    mainMenu.setActive(false);
    auto& canvas = ui.addComponent<Canvas>();
    ui.addComponent<MyUICameraSettings>().mainMenu = &mainMenu;
    // Loading a scene would otherwise take these objects away and leave the references below
    // dangling. The main menu is a child of the canvas and is kept with it.
    scenes.keepAcrossScenes(ui);
    scenes.keepAcrossScenes(camera);

    const std::pair<int, Canvas::RenderMode> cases[] = {
        {SceneNames::kMainMenuIndex, Canvas::RenderMode::CameraSpace}, {1, Canvas::RenderMode::Overlay}};
    // The main menu comes first, so the second case proves that the canvas returns to overlay
    // mode.
    for (const auto& [index, mode] : cases) {
        scenes.loadScene(index);
        world.step(2);
        EXPECT_EQ(canvas.renderMode, mode) << "scene " << index;
    }
    EXPECT_EQ(canvas.camera.get(), camera.getComponent<Camera>());
    EXPECT_TRUE(mainMenu.activeSelf());
}

}  // namespace
