/*
 * Drives a Scrollbar with pointer events and direct setter calls, then checks its value, the
 * notifications it sends and where its handle lands. ScrollbarScene supplies a horizontal bar with
 * a handle and records what the listener hears in `changes`. The direction cases build a bare bar
 * of their own instead. Both lay the UI out before the first press, since presses are aimed at
 * laid-out positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

struct ScrollbarScene : UiTestScene {
    Scrollbar& bar;
    std::vector<float> changes;

    // Track 400 px wide from x = 440 to 840, handle a fifth of it.
    ScrollbarScene() : bar(panel("Volume", {640, 300}, {400, 40}).addComponent<Scrollbar>()) {
        // The handle starts with no size, as the bar sizes it: 0.2 of 400 px is 80 px.
        bar.handle = panel("Handle", {0, 0}, {0, 0}, &bar.sceneObject()).getComponent<RectTransform>();
        bar.handleSize = 0.2f;
        // The listener holds `this`, so a scene must stay where it was built and not be copied.
        bar.addListener([this](float v) { changes.push_back(v); });
        // Set without notifying because the listener is already attached; `changes` has to start
        // empty.
        bar.setValueWithoutNotify(0.0f);
        ui.layout();
    }
};

TEST(Scrollbar, DragMovesValueAndFiresOncePerChange) {
    ScrollbarScene s;
    // Grab the handle at its centre (x = 480 at value 0); the travel is 320 px.
    s.ui.pointerDown(1, {480, 300});
    EXPECT_TRUE(s.changes.empty()) << "grabbing the handle does not change the value";
    // 80 px of the 320 px travel gives 0.25; the later move to x = 640 makes it 160 px, hence 0.5.
    s.ui.pointerMove(1, {560, 300});
    s.ui.pointerMove(1, {560, 310});  // across the track only: no change
    s.ui.pointerMove(1, {640, 300});
    s.ui.pointerUp(1, {640, 300});
    EXPECT_NEAR(s.bar.value(), 0.5f, 1e-5f);
    ASSERT_EQ(s.changes.size(), 2u);
    EXPECT_NEAR(s.changes[0], 0.25f, 1e-5f);
    EXPECT_NEAR(s.changes[1], 0.5f, 1e-5f);
}

TEST(Scrollbar, PressOnTrackJumpsThereAndClampsAtTheEnds) {
    ScrollbarScene s;
    // The handle covers 440 to 520 here, so this press lands on the bare track. At value 1 the
    // handle's centre is 840 - 40 = 800.
    s.ui.pointerDown(1, {800, 300});  // the handle centre at the far end
    EXPECT_FLOAT_EQ(s.bar.value(), 1.0f);
    s.ui.pointerMove(1, {1200, 300});
    s.ui.pointerUp(1, {1200, 300});
    EXPECT_EQ(s.changes.size(), 1u) << "dragging past the end changes nothing more";
}

TEST(Scrollbar, SetValueNotifiesOnlyOnChangeAndPlacesHandle) {
    ScrollbarScene s;
    s.bar.setValue(0.75f);
    s.bar.setValue(0.75f);
    // Clamped to 1, which still differs from 0.75 and so notifies, unlike the repeated 0.75 before
    // it.
    s.bar.setValue(3.0f);
    EXPECT_EQ(s.changes, (std::vector<float>{0.75f, 1.0f}));
    s.bar.setValue(0.5f);
    // The handle's rect is read after a new layout: 440 + 40 + 0.5 * 320 = 640.
    s.ui.layout();
    EXPECT_NEAR(s.bar.handle->rect().center().x, 640.0f, 1e-3f);
}

struct DirectionCase {
    Scrollbar::Direction direction;
    glm::vec2 press;  // a point on the track of the 100x400 bar at (590,160)-(690,560)
    float value;
};

class ScrollbarDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(ScrollbarDirection, PressOnTrackSetsTheValueAlongItsDirection) {
    UiTestScene s;
    auto& bar = s.panel("Bar", {640, 360}, {100, 400}).addComponent<Scrollbar>();
    bar.direction = GetParam().direction;
    // With no handle length the value is the plain fraction of the track: y = 260 is 100 of 400 px
    // from the top, so 0.25 downwards and 0.75 upwards.
    bar.handleSize = 0.0f;
    s.ui.layout();
    s.ui.press(GetParam().press);
    EXPECT_NEAR(bar.value(), GetParam().value, 1e-4f);
}

using D = Scrollbar::Direction;
INSTANTIATE_TEST_SUITE_P(Cases, ScrollbarDirection,
                         ::testing::Values(DirectionCase{D::TopToBottom, {640, 260}, 0.25f},
                                           DirectionCase{D::BottomToTop, {640, 260}, 0.75f},
                                           DirectionCase{D::LeftToRight, {615, 360}, 0.25f},
                                           DirectionCase{D::RightToLeft, {615, 360}, 0.75f}));

TEST(Scrollbar, StepsSnapTheValue) {
    ScrollbarScene s;
    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, and 0.3 lies nearest to 0.25.
    s.bar.numberOfSteps = 5;
    s.bar.setValue(0.3f);
    EXPECT_FLOAT_EQ(s.bar.value(), 0.25f);
}

}  // namespace
}  // namespace ww::test
