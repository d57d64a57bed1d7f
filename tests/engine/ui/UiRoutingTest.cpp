/*
 * Sends presses, mouse input and touches into the UI and checks which widget reacts. Some tests
 * call the UiSystem's pointer functions directly after layout(); others feed Input and let engine
 * steps route the events. Clicks are counted by listeners, while the joystick, look pad and touch
 * button are read back through VirtualInput or their own state. A pointer id ties the down, move
 * and up of one finger together, so several can be held at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

/// What lies over the lower button "Under" at the same place.
enum class Cover { ActiveButton, InactiveButton, DisabledButton, PlainPanel, TextLabel };
struct RoutingCase {
    Cover cover;
    // Both counts are checked because a press may also be swallowed, which leaves the two at zero.
    int underClicks;
    int overClicks;
};

class TopmostWidget : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(TopmostWidget, GetsTheClick) {
    UiTestScene s;
    int under = 0, over = 0;
    SceneObject& a = s.panel("Under", {300, 300}, {200, 100});
    a.addComponent<Button>().addListener([&] { ++under; });
    SceneObject& b = s.panel("Over", {300, 300}, {200, 100});
    switch (GetParam().cover) {
        case Cover::ActiveButton:
            b.addComponent<Button>().addListener([&] { ++over; });
            break;
        case Cover::InactiveButton:
            b.addComponent<Button>().addListener([&] { ++over; });
            // An inactive object takes no part in hit testing, so the press falls through to the
            // lower button.
            b.setActive(false);
            break;
        case Cover::DisabledButton: {
            auto& button = b.addComponent<Button>();
            button.addListener([&] { ++over; });
            // A disabled button still catches the press. It does not click, and neither does the
            // button it hides.
            button.setInteractable(false);
            break;
        }
        // The Image that panel() adds is enough to block the press, even with no button on it.
        case Cover::PlainPanel:
            break;
        case Cover::TextLabel:
            // panel() added an Image that would catch the pointer; with it disabled just the text
            // is left, which lets the press through.
            b.getComponent<Image>()->setEnabled(false);
            b.addComponent<Text>().setText("label");
            break;
    }
    s.ui.layout();
    s.ui.press({300, 300});
    EXPECT_EQ(under, GetParam().underClicks);
    EXPECT_EQ(over, GetParam().overClicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopmostWidget,
                         ::testing::Values(RoutingCase{Cover::ActiveButton, 0, 1},
                                           RoutingCase{Cover::InactiveButton, 1, 0},
                                           RoutingCase{Cover::DisabledButton, 0, 0},
                                           RoutingCase{Cover::PlainPanel, 0, 0},
                                           RoutingCase{Cover::TextLabel, 1, 0}));

TEST(UiRouting, ButtonOutsideItsMaskIsNotHit) {
    UiTestScene s;
    int under = 0, outside = 0;
    s.panel("Behind", {900, 360}, {200, 200}).addComponent<Button>().addListener([&] { ++under; });
    SceneObject& viewport = s.widget("Viewport", {400, 360}, {400, 200});
    viewport.addComponent<RectMask>();
    // A card scrolled out to the right, over the button behind.
    s.panel("Card", {700, 100}, {200, 200}, &viewport).addComponent<Button>().addListener([&] { ++outside; });
    s.ui.layout();
    s.ui.press({900, 360});
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(under, 1);
}

TEST(UiRouting, MousePressAndReleaseOverButtonClicksOnceThroughInput) {
    UiTestScene s;
    int clicks = 0;
    s.panel("Play", {640, 360}, {300, 120}).addComponent<Button>().addListener([&] { ++clicks; });
    Input& in = s.te.engine().input();
    // Sets the pointer's state; the UI reacts to it in the step that follows.
    in.setPointer({640, 360}, true);
    s.te.step();
    EXPECT_EQ(clicks, 0) << "a click needs the release";
    // Released 10 px away but still within the 300x120 button, so it counts as a click.
    in.setPointer({650, 370}, false);
    // The extra steps show that a button left up does not click again on later frames.
    s.te.step(3);
    EXPECT_EQ(clicks, 1);
}

TEST(UiRouting, CapturedMouseLooksInsteadOfPressing) {
    UiTestScene s;
    int clicks = 0;
    s.panel("Fire", {640, 360}, {300, 120}).addComponent<Button>().addListener([&] { ++clicks; });
    // While the pointer is captured the same press and release over the button must not reach the
    // UI.
    s.te.engine().virtualInput().setPointerCaptured(true);
    Input& in = s.te.engine().input();
    in.setPointer({640, 360}, true);
    s.te.step();
    in.setPointer({640, 360}, false);
    s.te.step();
    EXPECT_EQ(clicks, 0);
}

TEST(UiRouting, ReleaseAwayFromButtonDoesNotClick) {
    UiTestScene s;
    int clicks = 0;
    auto& button = s.panel("Play", {640, 360}, {300, 120}).addComponent<Button>();
    button.addListener([&] { ++clicks; });
    s.ui.layout();
    s.ui.pointerDown(7, {640, 360});
    // The button shows as pressed from the down event on, although the click waits for the
    // release.
    EXPECT_TRUE(button.pressed());
    s.ui.pointerMove(7, {100, 100});
    s.ui.pointerUp(7, {100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.pressed());
}

TEST(UiRouting, JoystickAndLookPadAreHeldByTwoFingersAtOnce) {
    UiTestScene s;
    SceneObject& stick = s.panel("Stick", {200, 560}, {200, 200});
    auto& joystick = stick.addComponent<Joystick>();
    joystick.radius = 100.0f;
    auto& pad = s.panel("Look", {960, 360}, {640, 720}).addComponent<LookPad>();
    // Lies within the pad's area, x = 640 to 1280, but is made later and so on top; the third
    // finger reaches it and not the pad.
    auto& jump = s.panel("Jump", {1180, 620}, {120, 120}).addComponent<TouchButton>();
    // The name under which VirtualInput reports this widget's state.
    jump.button = "Jump";
    Input& in = s.te.engine().input();
    VirtualInput& vi = s.te.engine().virtualInput();

    in.touchBegan(1, {200, 560});
    in.touchBegan(2, {900, 300});
    // Lets both touches land at their starting points before they move, so the stick and the pad
    // each take hold of their own finger.
    s.te.step();
    // 100 px from the centre is the whole radius, so the axis reads 1.
    in.touchMoved(1, {300, 560});   // full right
    in.touchMoved(2, {940, 300});   // look right
    in.touchBegan(3, {1180, 620});  // and a third finger on Jump
    s.te.step();
    EXPECT_TRUE(pad.held());
    EXPECT_NEAR(joystick.value().x, 1.0f, 1e-4f);
    EXPECT_NEAR(vi.axis("Horizontal"), 1.0f, 1e-4f);
    EXPECT_GT(vi.axis("Mouse X"), 0.0f);
    EXPECT_TRUE(vi.button("Jump"));

    // Fingers 1 and 3 lift while finger 2 stays down, so the pad must keep its hold.
    in.touchEnded(1, {300, 560});
    in.touchEnded(3, {1180, 620});
    s.te.step();
    EXPECT_FLOAT_EQ(vi.axis("Horizontal"), 0.0f) << "a released stick recentres";
    EXPECT_FALSE(vi.button("Jump"));
    EXPECT_TRUE(pad.held()) << "the other finger still holds the pad";
}

TEST(UiRouting, JoystickUpIsPositiveVertical) {
    UiTestScene s;
    auto& joystick = s.panel("Stick", {200, 560}, {200, 200}).addComponent<Joystick>();
    joystick.radius = 100.0f;
    s.ui.layout();
    s.ui.pointerDown(1, {200, 560});
    // Screen y grows downwards, so 50 px up is -50 in pixels but +0.5 on the axis with a radius of
    // 100.
    s.ui.pointerMove(1, {200, 510});
    EXPECT_NEAR(s.te.engine().virtualInput().axis("Vertical"), 0.5f, 1e-4f);
    // 360 px up is far beyond the radius, so the length is held at 1.
    s.ui.pointerMove(1, {200, 200});
    EXPECT_NEAR(glm::length(joystick.value()), 1.0f, 1e-4f) << "deflection stays within the unit circle";
}

TEST(UiRouting, DragStartedOnButtonGoesToTheDraggingWidgetAbove) {
    UiTestScene s;
    int clicks = 0;
    SceneObject& stick = s.panel("Stick", {640, 360}, {400, 400});
    stick.addComponent<Joystick>().radius = 100.0f;
    // Its centre is the stick's top-left corner, (440,160), so it covers 390 to 490 across and 110
    // to 210 down.
    auto& button = s.panel("Button", {0, 0}, {100, 100}, &stick).addComponent<Button>();
    button.addListener([&] { ++clicks; });
    s.ui.layout();
    s.ui.pointerDown(1, {440, 160});  // the button sits on the stick's top-left corner
    // A 40 px move turns the press into a drag, which the parent joystick takes over. The pointer
    // is still over the button at (440,200), so without the handover the release would click.
    s.ui.pointerMove(1, {440, 200});
    s.ui.pointerUp(1, {440, 200});
    EXPECT_EQ(clicks, 0) << "the press was handed over, so the button does not click";
    EXPECT_FALSE(button.pressed());
}

}  // namespace
}  // namespace ww::test
