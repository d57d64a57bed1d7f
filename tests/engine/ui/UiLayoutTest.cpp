/*
 * Checks how anchors, offsets and scales become rects, which canvas a press reaches first, and how
 * widgets are pressed and read by path. The layout tests build a small tree, run layout() and
 * compare the resulting rects, which are in window pixels. The press cases go through pressWidget,
 * which returns whether the press worked and fills in a reason when it did not.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

// Compares side by side, so a failure shows which edge moved.
void expectRect(const UiRect& r, UiRect want) {
    EXPECT_NEAR(r.min.x, want.min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, want.min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, want.max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, want.max.y, 1e-3f);
}

TEST(UiLayout, ReferenceLayoutScalesWithTheShorterSide) {
    UiTestScene s;
    // A 200x100 badge 20 px in from the bottom-right corner, and a bar stretched over the top with 10 px
    // insets.
    SceneObject& badge = s.widget("Badge", {0, 0}, {0, 0});
    // place() also moves the pivot to the anchor, so the offset runs from the window's corner to
    // the badge's own corner. At scale 1.5 the 20 px inset becomes 30 and the size 300x150.
    badge.getComponent<RectTransform>()->place({1.0f, 1.0f}, {-20.0f, -20.0f}, {200.0f, 100.0f});
    SceneObject& bar = s.widget("Bar", {0, 0}, {0, 0});
    bar.getComponent<RectTransform>()->setOffsets({10.0f, 10.0f}, {-10.0f, 0.0f});
    // With both y anchors at the top the bar stretches in width alone. Its height is 50 around y =
    // 35, so 10 to 60, which is 15 to 90 at scale 1.5.
    bar.getComponent<RectTransform>()->anchorMax.y = 0.0f;
    bar.getComponent<RectTransform>()->sizeDelta.y = 50.0f;
    bar.getComponent<RectTransform>()->anchoredPosition.y = 35.0f;

    // The smaller ratio wins, so the window is 1200 / 1.5 = 800 reference pixels tall. Bottom
    // anchors must follow that edge and not the reference height of 720.
    s.ui.setWindowSize(glm::vec2{1920.0f, 1200.0f});  // s = min(1.5, 1.667) = 1.5
    s.ui.layout();
    EXPECT_FLOAT_EQ(s.ui.scale(), 1.5f);
    expectRect(badge.getComponent<RectTransform>()->rect(),
               {{1920 - 30 - 300, 1200 - 30 - 150}, {1890, 1170}});
    expectRect(bar.getComponent<RectTransform>()->rect(), {{15, 15}, {1905, 90}});
}

TEST(UiLayout, ChildrenFollowTheirParentAndInactiveOnesAreLeftOut) {
    UiTestScene s;
    SceneObject& panel = s.panel("Panel", {640, 360}, {400, 300});
    SceneObject& title = s.widget("Title", {0, 0}, {0, 0}, &panel);
    // The panel spans (440,210) to (840,510), so its top centre is (640,210). The title's top edge
    // lies 30 px below that, at 240, and its 300 px width runs from 490 to 790.
    title.getComponent<RectTransform>()->place({0.5f, 0.0f}, {0.0f, 30.0f}, {300.0f, 40.0f});
    SceneObject& hidden = s.panel("Hidden", {0, 0}, {10, 10}, &panel);
    hidden.setActive(false);
    s.ui.layout();
    expectRect(title.getComponent<RectTransform>()->rect(), {{490, 240}, {790, 280}});
    for (const UiNode& n : s.ui.nodes())
        EXPECT_NE(n.object, &hidden);
}

TEST(UiLayout, LocalScaleShrinksTheWidgetAndEverythingBelowIt) {
    UiTestScene s;
    SceneObject& card = s.panel("Card", {640, 360}, {200, 300});
    // The card shrinks around its pivot, the centre: 200x300 becomes 100x150 around (640,360).
    card.transform().setLocalScale({0.5f, 0.5f, 1.0f});
    SceneObject& picture = s.widget("Picture", {0, 0}, {0, 0}, &card);
    picture.getComponent<RectTransform>()->place({0.5f, 0.0f}, {0.0f, 60.0f}, {160.0f, 100.0f});
    s.ui.layout();
    expectRect(card.getComponent<RectTransform>()->rect(), {{590, 285}, {690, 435}});
    // The parent's scale applies to the offset as well as the size: the top is 285 + 60 * 0.5 =
    // 315, and 160x100 becomes 80x50.
    expectRect(picture.getComponent<RectTransform>()->rect(), {{600, 315}, {680, 365}});
    for (const UiNode& n : s.ui.nodes()) {
        if (n.object == &picture) {
            EXPECT_FLOAT_EQ(n.scale, 0.5f) << "text and corners below shrink too";
        }
    }
}

TEST(UiLayout, CanvasWithHigherSortingOrderIsHitFirst) {
    UiTestScene s;
    int menu = 0, dialog = 0;
    s.panel("Menu", {640, 360}, {300, 100}).addComponent<Button>().addListener([&] { ++menu; });
    SceneObject& top = s.te.make("Dialogs");
    top.addComponent<Canvas>().sortingOrder = 5;
    // Both panels fill the same rect, and the Dialogs canvas was made later. Raising the first
    // canvas to 10 shows that the sorting order decides and not the order of creation.
    s.canvas.getComponent<Canvas>()->sortingOrder = 10;
    s.panel("Ok", {640, 360}, {300, 100}, &top).addComponent<Button>().addListener([&] { ++dialog; });
    s.ui.layout();
    s.ui.press({640, 360});
    EXPECT_EQ(menu, 1) << "sorting order 10 is above 5";
    EXPECT_EQ(dialog, 0);
}

struct PressCase {
    const char* path;
    // Must not be null, as the test turns it into a std::string. It need be just a part of the
    // expected message.
    const char* reason;  // empty: the press works
};

class PressWidget : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressWidget, PressesOrSaysWhyNot) {
    UiTestScene s;
    int clicks = 0;
    SceneObject& menu = s.widget("MainMenu", {640, 360}, {1280, 720});
    // The one button that counts clicks, so the failing cases can also show that a refused press
    // did not land here.
    s.panel("PlayButton", {640, 360}, {300, 100}, &menu).addComponent<Button>().addListener([&] {
        ++clicks;
    });
    s.panel("Hidden", {640, 500}, {300, 100}, &menu).addComponent<Button>();
    s.te.scene().find("Canvas/MainMenu/Hidden")->setActive(false);
    s.panel("Locked", {640, 600}, {300, 100}, &menu).addComponent<Button>().setInteractable(false);
    s.panel("Covered", {200, 200}, {100, 100}, &menu).addComponent<Button>();
    // Made after Covered under the same parent, so it lies on top, and its 150 px square takes in
    // the button's centre at (200,200).
    s.panel("Cover", {200, 200}, {150, 150}, &menu);
    s.panel("Picture", {1000, 200}, {100, 100}, &menu);

    std::string why;
    const bool ok = pressWidget(GetParam().path, why);
    if (std::string(GetParam().reason).empty()) {
        EXPECT_TRUE(ok) << why;
        EXPECT_EQ(clicks, 1);
    } else {
        EXPECT_FALSE(ok);
        // A substring match leaves room for details in the message, such as the name of the
        // covering widget.
        EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
        EXPECT_EQ(clicks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PressWidget,
                         ::testing::Values(PressCase{"Canvas/MainMenu/PlayButton", ""},
                                           PressCase{"Canvas/MainMenu/Nope", "no object at"},
                                           PressCase{"Canvas/MainMenu/Hidden", "inactive"},
                                           PressCase{"Canvas/MainMenu/Locked", "not interactable"},
                                           PressCase{"Canvas/MainMenu/Covered", "covered at its centre by"},
                                           PressCase{"Canvas/MainMenu/Picture", "no button"}));

TEST(UiAutomation, WidgetTextReadsTheLabelOnOrUnderTheObject) {
    UiTestScene s;
    SceneObject& button = s.panel("Play", {640, 360}, {300, 100});
    // The label has no size and the test runs no layout, since the text is looked up by object
    // path and not by position.
    s.widget("Label", {0, 0}, {0, 0}, &button).addComponent<Text>().setText("PLAY");
    EXPECT_EQ(widgetText("Canvas/Play"), "PLAY");
    EXPECT_EQ(widgetText("Canvas/Play/Label"), "PLAY");
    // A path that leads to no object gives nullopt, not an empty string.
    EXPECT_EQ(widgetText("Canvas/Missing"), std::nullopt);
}

}  // namespace
}  // namespace ww::test
