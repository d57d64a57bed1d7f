#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"
#include "engine/ui/LookPad.h"
#include "game/widgets/GameUiKit.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

TEST(GameUiKit, TouchControlsButtonsSitOverTheLookPad) {
    UiTestScene s;
    SceneObject& controls = GameUiKit::touchControls(s.canvas);
    s.ui.layout();
    const auto centreOf = [&](const char* name) {
        return controls.findChild(name)->getComponent<RectTransform>()->rect().center();
    };
    auto* pad = controls.findChild("LookPad")->getComponent<LookPad>();
    VirtualInput& vi = s.te.engine().virtualInput();
    s.ui.pointerDown(1, centreOf("Jump"));
    s.ui.pointerDown(2, {800, 200});  // open ground on the right half
    s.ui.pointerDown(3, centreOf("Joystick"));
    s.ui.pointerMove(3, centreOf("Joystick") + glm::vec2(0.0f, -200.0f));
    EXPECT_TRUE(vi.button("Jump"));
    EXPECT_TRUE(pad->held());
    EXPECT_NEAR(vi.axis("Vertical"), 1.0f, 1e-4f);
    s.ui.pointerDown(4, centreOf("WeaponCycle/NextWeapon"));
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 1.0f);
    s.ui.pointerUp(4, centreOf("WeaponCycle/NextWeapon"));
    EXPECT_FLOAT_EQ(vi.axis("CycleWeapons"), 0.0f);
}

}  // namespace
}  // namespace ww::test
