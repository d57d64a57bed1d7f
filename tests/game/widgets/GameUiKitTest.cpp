/*
 * Lays out the on-screen touch controls on a test canvas, then drives them with simulated fingers
 * or measures them. One test holds several pointers down at once and reads the result from the
 * virtual input; the other converts button sizes to millimetres on a phone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/VirtualInput.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/TouchButton.h"
#include "game/widgets/GameUiKit.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

TEST(GameUiKit, TouchControlsButtonsSitOverTheLookPad) {
    UiTestScene s;
    SceneObject& controls = GameUiKit::touchControls(s.canvas);
    // Rectangles are read from the layout, so it must run before `centreOf` is used.
    s.ui.layout();
    const auto centreOf = [&](const char* name) {
        return controls.findChild(name)->getComponent<RectTransform>()->rect().center();
    };
    auto* pad = controls.findChild("LookPad")->getComponent<LookPad>();
    VirtualInput& vi = s.te.engine().virtualInput();
    s.ui.pointerDown(1, centreOf("Jump"));
    s.ui.pointerDown(2, {800, 200});  // open ground on the right half
    s.ui.pointerDown(3, centreOf("Joystick"));
    // Screen y grows downwards, so a drag of -200 pushes the stick up. The axis then reads 1, its
    // full deflection.
    s.ui.pointerMove(3, centreOf("Joystick") + glm::vec2(0.0f, -200.0f));
    EXPECT_TRUE(vi.button("Jump"));
    EXPECT_TRUE(pad->held());
    EXPECT_NEAR(vi.axis("Vertical"), 1.0f, 1e-4f);
    s.ui.pointerDown(4, centreOf("WeaponCycle/NextWeapon"));
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 1.0f);
    s.ui.pointerUp(4, centreOf("WeaponCycle/NextWeapon"));
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 0.0f);
}

/// On a 6.1-inch phone held sideways (a 19.5:9 screen 65 mm tall, so the 720 reference pixels span its
/// height) every touch button is at least 9 mm across, and no two of them overlap.
TEST(GameUiKit, TouchButtonsAreAtLeastNineMillimetresOnAPhoneAndApart) {
    constexpr float kPhoneHeightMm = 64.9f;
    UiTestScene s;
    SceneObject& controls = GameUiKit::touchControls(s.canvas);
    GameUiKit::fireButtons(controls);
    s.ui.layout();
    std::vector<std::pair<std::string, UiRect>> buttons;
    for (TouchButton* b : controls.getComponentsInChildren<TouchButton>(true))
        buttons.emplace_back(b->sceneObject().name(), b->getComponent<RectTransform>()->rect());
    // A fixed count makes a missing or additional button fail here instead of going unmeasured.
    ASSERT_EQ(buttons.size(), 10u);
    // At scale 1 a pixel is 64.9 / 720 = 0.0901 mm, so a button needs about 100 pixels to reach 9
    // mm.
    const float mmPerPixel = kPhoneHeightMm / (720.0f * s.ui.scale());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, rect] = buttons[i];
        EXPECT_GE(std::min(rect.size().x, rect.size().y) * mmPerPixel, 9.0f) << name;
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const UiRect& other = buttons[j].second;
            // The gap between two circles is the distance of their centres less both radii. Two
            // 100-pixel buttons offset by (80, 80) are 113 - 100 = 13 pixels apart, even though
            // their square rectangles overlap.
            const float apart = glm::distance(rect.center(), other.center()) -
                                0.5f * (rect.size().x + other.size().x);  // the buttons are round
            EXPECT_GT(apart, 0.0f) << name << " and " << buttons[j].first;
        }
    }
}

}  // namespace
}  // namespace ww::test
