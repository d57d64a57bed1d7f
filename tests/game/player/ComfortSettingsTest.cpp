/*
 * Checks that each comfort setting changes the hunter's handling or view by the expected amount.
 * Every case writes at most one setting, creates a hunter on flat ground, lets it settle, feeds it
 * input and compares one measured number. The cases differ only in their table row, and the
 * Reading in that row selects both the input given and the value returned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/content/Hunter.h"
#include "game/level/GameMaster.h"
#include "game/player/ComfortSettings.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "tests/support/TestEngine.h"

using namespace ww;
using namespace ww::test;

namespace {

/// What a case reads off the hunter after a quarter of a second of its input.
enum class Reading { TurnRight, LookUp, RestFieldOfView, AimedFieldOfView, HeadSway };

struct ComfortCase {
    const char* name;
    // Null leaves the settings untouched, so the case measures the default.
    const char* key;
    float value;  // written as an int for the int keys
    Reading reading;
    float expected, tolerance = 0.3f;
};

class Comfort : public ::testing::TestWithParam<ComfortCase> {
protected:
    // Gives the input a reading needs, steps the world and returns the measured value. Axes and
    // the zoom flag are put back before returning, so nothing stays pressed.
    float read(TestEngine& te, SceneObject& hunter, Reading reading) {
        VirtualInput& input = te.engine().virtualInput();
        auto* body = hunter.getComponent<playercontroller>();
        SceneObject& view = *body->mycamera;
        switch (reading) {
            case Reading::TurnRight:
                input.setAxis("Mouse X", 60.0f);
                te.stepSeconds(0.25);
                input.setAxis("Mouse X", 0.0f);
                // Turning right takes the yaw down from 0, which reads as 315 after a turn of 45
                // degrees; subtracting from 360 gives the turn itself. This holds only for turns
                // of less than a full circle.
                return 360.0f - hunter.transform().localEulerAngles().y;
            case Reading::LookUp:
                input.setAxis("Mouse Y", 60.0f);
                te.stepSeconds(0.25);
                input.setAxis("Mouse Y", 0.0f);
                return view.getComponent<camerarotate>()->rotationY;
            case Reading::RestFieldOfView:
                // Four seconds give the field of view time to settle before it is read.
                te.stepSeconds(4.0);
                return view.getComponent<Camera>()->fieldOfView;
            case Reading::AimedFieldOfView:
                GameMaster::isZooming = true;
                te.stepSeconds(4.0);
                // The flag is static and would otherwise leave the next case aiming.
                GameMaster::isZooming = false;
                return view.getComponent<Camera>()->fieldOfView;
            case Reading::HeadSway: {
                // The most the head moves from its rest while running.
                input.setAxis("Vertical", 1.0f);
                float most = 0.0f;
                // Samples after each of 90 frames and keeps the largest offset, since a swaying
                // head may be back near its rest at any single moment.
                for (int frame = 0; frame < 90; ++frame) {
                    te.step(1);
                    most = std::max(most, glm::length(body->head->transform().localPosition()));
                }
                input.setAxis("Vertical", 0.0f);
                return most;
            }
        }
        // Each Reading returns inside the switch; this gives the function a value on the path
        // after it.
        return 0.0f;
    }
};

TEST_P(Comfort, EachSettingChangesWhatItSays) {
    const ComfortCase& c = GetParam();
    TestEngine te;
    AnimationSystem::of(te.engine());
    SceneObject& ground = te.make("Ground");
    // A box of height 1 centred at -0.5 has its top at height 0, just below the hunter's starting
    // height of 0.05.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {200, 1, 200};
    // These two keys hold ints and the rest floats, so the value is written with the matching
    // type. A null key passes both branches and writes nothing.
    if (c.key == ComfortSettings::kInvertLook || c.key == ComfortSettings::kHeadBob)
        te.engine().settings().setInt(c.key, int(c.value));
    else if (c.key)
        te.engine().settings().setFloat(c.key, c.value);
    // Created after the setting is written, so the hunter starts up with it in place.
    SceneObject& hunter = instantiate(hunterTemplate(), {0, 0.05f, 0});
    // Lets the hunter land and come to rest before any input.
    te.stepSeconds(1.5);
    EXPECT_NEAR(read(te, hunter, c.reading), c.expected, c.tolerance);
}

// Expected values scale from the defaults: a sensitivity of 0.5 turns 45 degrees into 22.5, and a
// view factor of 1.2 turns 65 into 78. The lambda at the end names each test after its row, so the
// names must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Player, Comfort,
    ::testing::Values(
        ComfortCase{"TurnDefault", nullptr, 0, Reading::TurnRight, 45.0f},
        ComfortCase{"TurnTwiceAsFast", ComfortSettings::kLookSensitivity, 2.0f, Reading::TurnRight, 90.0f},
        ComfortCase{"LookUpDefault", nullptr, 0, Reading::LookUp, 45.0f},
        ComfortCase{"LookUpInverted", ComfortSettings::kInvertLook, 1, Reading::LookUp, -45.0f},
        ComfortCase{"LookUpHalfAsFast", ComfortSettings::kLookSensitivity, 0.5f, Reading::LookUp, 22.5f},
        ComfortCase{"FieldOfViewDefault", nullptr, 0, Reading::RestFieldOfView, 65.0f},
        ComfortCase{"FieldOfViewWider", ComfortSettings::kFieldOfView, 1.2f, Reading::RestFieldOfView, 78.0f},
        // The bow aims at 45 of 65: the wider view keeps the ratio.
        ComfortCase{"AimKeepsTheRatio", ComfortSettings::kFieldOfView, 1.2f, Reading::AimedFieldOfView,
                    54.0f},
        ComfortCase{"HeadBobOff", ComfortSettings::kHeadBob, 0, Reading::HeadSway, 1e-4f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
