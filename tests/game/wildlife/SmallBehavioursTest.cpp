/*
 * Runs two small behaviours frame by frame and measures what they do to their object: Rotator
 * through the transform's rotation, Lightflicker through the intensity of the Light beside it.
 * Both groups build their objects in a TestEngine with a fixed frame time, so a number of steps
 * stands for a known span of time. The flicker tests take one step before they read or overwrite
 * randomintensity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/scene/Engine.h"
#include "game/wildlife/Lightflicker.h"
#include "game/wildlife/Rotator.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

struct SpinCase {
    double dt;
    float timeScale;
    /// Degrees turned in one second of frames.
    float expected;
};

void PrintTo(const SpinCase& c, std::ostream* os) {
    *os << 1.0 / c.dt << " fps, time scale " << c.timeScale;
}

class RotatorSpin : public ::testing::TestWithParam<SpinCase> {};

/// The turn is per frame: twice the frames turn twice as far, and a paused game turns as fast.
TEST_P(RotatorSpin, TurnsByItsSpeedEveryFrame) {
    const SpinCase& c = GetParam();
    test::TestEngine world(c.dt);
    SceneObject& vane = world.make("Vane");
    auto& rotator = vane.addComponent<Rotator>();
    rotator.direction = {0.0f, 1.0f, 0.0f};
    rotator.speed = 1.5f;
    world.engine().time().setTimeScale(c.timeScale);
    // Rounded, because 1.0 / (1.0 / 30.0) need not come out as a whole number and truncation could
    // then drop a frame.
    const int frames = int(std::lround(1.0 / c.dt));
    world.step(frames);
    // The angle is measured from the unrotated start: 30 frames at speed 1.5 give 45 degrees, 60
    // frames give 90, with the time scale at 1 or at 0.
    const float turned = glm::degrees(glm::angle(vane.transform().rotation()));
    EXPECT_NEAR(turned, c.expected, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Frames, RotatorSpin,
                         ::testing::Values(SpinCase{1.0 / 30.0, 1.0f, 45.0f},
                                           SpinCase{1.0 / 60.0, 1.0f, 90.0f},
                                           SpinCase{1.0 / 60.0, 0.0f, 90.0f}));

/// A lantern's flicker: its light's intensity, frame by frame.
class Flicker : public ::testing::Test {
protected:
    Lightflicker& lantern(const char* name) {
        SceneObject& o = world.make(name);
        o.addComponent<Light>();
        return o.addComponent<Lightflicker>();
    }
    test::TestEngine world{1.0 / 60.0};
};

TEST_F(Flicker, StaysBetweenItsBoundsAndChangesSmoothly) {
    Lightflicker& flicker = lantern("Lantern");
    Light& light = *flicker.getComponent<Light>();
    world.step();
    EXPECT_GE(flicker.randomintensity, 0.0f);
    EXPECT_LE(flicker.randomintensity, 6.0f);
    // previous starts at the intensity after the first step, so the first difference also spans
    // exactly one frame.
    float low = 10.0f, high = 0.0f, previous = light.intensity, biggestStep = 0.0f;
    for (int i = 0; i < 600; ++i) {
        world.step();
        low = std::min(low, light.intensity);
        high = std::max(high, light.intensity);
        biggestStep = std::max(biggestStep, std::abs(light.intensity - previous));
        previous = light.intensity;
    }
    EXPECT_GE(low, flicker.minFlickerIntensity);
    EXPECT_LE(high, flicker.maxFlickerIntensity);
    EXPECT_GT(high - low, 0.5f);    // it flickers
    EXPECT_LT(biggestStep, 0.15f);  // smoothly, never a jump from one frame to the next
}

TEST_F(Flicker, LightsWithTheSameOffsetFlickerInStepAndOthersDoNot) {
    Lightflicker& a = lantern("A");
    Lightflicker& b = lantern("B");
    Lightflicker& c = lantern("C");
    world.step();
    // Equal offsets must give equal light on every frame, so b takes over a's value once the first
    // step is done.
    b.randomintensity = a.randomintensity;
    // The remainder keeps the shifted offset below 6, the upper bound checked above: 5 becomes 7.5
    // and wraps to 1.5.
    c.randomintensity = std::fmod(a.randomintensity + 2.5f, 6.0f);
    float apart = 0.0f;
    for (int i = 0; i < 120; ++i) {
        world.step();
        EXPECT_FLOAT_EQ(a.getComponent<Light>()->intensity, b.getComponent<Light>()->intensity);
        // Keeps the widest gap of the 120 frames, since two different flickers may still cross and
        // be equal on a single frame.
        apart = std::max(apart,
                         std::abs(a.getComponent<Light>()->intensity - c.getComponent<Light>()->intensity));
    }
    EXPECT_GT(apart, 0.2f);
}

}  // namespace
