/*
 * Lays out a row of recording cards in a UI scene, moves it by tap, key, drag, flick, wheel or
 * direct call, and checks where it comes to rest and what the cards were told. Each test sends its
 * input and then steps about a second, so the row has settled before its centre index and position
 * are read. Positions are measured in cards: with a spacing of 300 px and the row's middle at
 * (640, 360), a shift of 300 px is one card. Cards report being centred and being chosen
 * separately, and the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/UiAutomation.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ww::test {
namespace {

/// Records the hooks the carousel calls.
class RecordingCard : public CarouselItem {
public:
    // Both overrides call the base class first, because index() and selected() depend on it;
    // setSelected() records index(), so the base must already have stored it.
    void initialise(int index) override {
        CarouselItem::initialise(index);
        ++initialised;
    }
    void setSelected(bool isCenter) override {
        CarouselItem::setSelected(isCenter);
        if (isCenter)
            centreReports.push_back(index());
    }
    int initialised = 0;
    std::vector<int> centreReports;
};

struct CarouselScene : UiTestScene {
    Carousel& carousel;
    std::vector<RecordingCard*> cards;

    // Settings and cards are in place before the first step, in which the carousel starts and
    // picks its centre. The layout pass afterwards brings the rectangles up to date, so a test can
    // tap or measure straight away.
    explicit CarouselScene(int start, int count = 5, bool buttons = true,
                           Carousel::Orientation orientation = Carousel::Orientation::Horizontal)
        : carousel(widget("Row", {640, 360}, {1280, 720}).addComponent<Carousel>()) {
        carousel.orientation = orientation;
        carousel.spacing = 300.0f;
        carousel.startCenterIndex = start;
        for (int i = 0; i < count; ++i) {
            SceneObject& card =
                panel("Card" + std::to_string(i), {0, 0}, {240, 280}, &carousel.sceneObject());
            if (buttons)
                card.addComponent<Button>();
            cards.push_back(&card.addComponent<RecordingCard>());
        }
        te.step();
        ui.layout();
    }
    /// Exactly the cards that last heard they are in the centre.
    std::vector<int> selected() const {
        std::vector<int> out;
        for (auto* c : cards)
            if (c->selected())
                out.push_back(c->index());
        return out;
    }
};

// Pairs of the requested start index and the index expected in the centre. With five cards, -1 is
// held to 0 and 9 to 4.
class CarouselStart : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CarouselStart, CentresItsStartIndex) {
    const auto [start, expected] = GetParam();
    CarouselScene s(start);
    EXPECT_EQ(s.carousel.centreIndex(), expected);
    EXPECT_FLOAT_EQ(s.carousel.position(), float(expected));
    EXPECT_EQ(s.selected(), std::vector<int>{expected});
    const auto* rt = s.carousel.item(expected)->getComponent<RectTransform>();
    EXPECT_NEAR(rt->rect().center().x, 640.0f, 1e-3f);
    // A card must be initialised once only, however the row was placed.
    EXPECT_EQ(s.cards[0]->initialised, 1);
}

// The main menu opens on "unlocked count - 1", which is -1 on a profile with nothing unlocked.
INSTANTIATE_TEST_SUITE_P(Cases, CarouselStart,
                         ::testing::Values(std::pair{0, 0}, std::pair{2, 2}, std::pair{4, 4},
                                           std::pair{-1, 0}, std::pair{9, 4}));

TEST(Carousel, OutOfRangeStartIndexWarns) {
    CarouselScene s(-1);
    EXPECT_TRUE(Log::contains("start index -1 is outside 0..4"));
}

// start() may be called again on a live row: it reads the start index afresh, moves to it and
// tells the new centre card, leaving no other card selected.
TEST(Carousel, StartAgainRecentresAndReportsTheNewCentre) {
    CarouselScene s(0);
    s.carousel.startCenterIndex = 3;
    s.carousel.start();
    EXPECT_EQ(s.carousel.centreIndex(), 3);
    EXPECT_EQ(s.selected(), std::vector<int>{3});
    EXPECT_EQ(s.cards[3]->centreReports.back(), 3);
}

// The flag says whether the cards carry a Button; a tap has to centre a side card with or without
// one, in both orientations.
class CarouselTap : public ::testing::TestWithParam<std::tuple<bool, Carousel::Orientation>> {};

TEST_P(CarouselTap, TapOnSideCardBringsItToTheCentre) {
    const auto [buttons, orientation] = GetParam();
    CarouselScene s(2, 5, buttons, orientation);
    // Card 3 sits one spacing after the centre, to the right or below.
    const bool across = orientation == Carousel::Orientation::Horizontal;
    s.ui.press(across ? glm::vec2(640 + 300, 360) : glm::vec2(640, 360 + 300));
    s.te.stepSeconds(1.0);
    EXPECT_EQ(s.carousel.centreIndex(), 3);
    EXPECT_FLOAT_EQ(s.carousel.position(), 3.0f);
    EXPECT_EQ(s.selected(), std::vector<int>{3});
    // Card 3 hears about the centre exactly once, so neither the travel nor the settling repeats
    // the report.
    EXPECT_EQ(s.cards[3]->centreReports, (std::vector<int>{3}));
}

INSTANTIATE_TEST_SUITE_P(ButtonsAndOrientations, CarouselTap,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Carousel::Orientation::Horizontal,
                                                              Carousel::Orientation::Vertical)));

/// The cards of a five-card row, each counting how often it is chosen.
struct ChoosingScene : CarouselScene {
    std::vector<int> chosen = std::vector<int>(5, 0);
    explicit ChoosingScene(int start) : CarouselScene(start) {
        // Each listener captures the scene and its own index by value, so the scene must not move
        // while the cards can still call it.
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i]->addChosenListener([this, i] { ++chosen[i]; });
    }
    // The key is held for one frame so the step sees it pressed, then released, and a second of
    // steps lets the row come to rest before the next key.
    void tapKey(Key key) {
        te.engine().input().setKey(key, true);
        te.step();
        te.engine().input().setKey(key, false);
        te.stepSeconds(1.0);
    }
};

// The same card is tapped in effect twice: at 940 px it is a side card and is only centred, then
// at 640 px it is the centre one and is chosen.
TEST(Carousel, ASideCardTapOnlyCentresItAndOnlyTheCentreCardIsChosen) {
    ChoosingScene s(2);
    s.ui.press({640 + 300, 360});
    s.te.stepSeconds(1.0);
    EXPECT_EQ(s.carousel.centreIndex(), 3);
    EXPECT_EQ(s.chosen, (std::vector<int>{0, 0, 0, 0, 0}));
    s.ui.press({640, 360});
    EXPECT_EQ(s.chosen, (std::vector<int>{0, 0, 0, 1, 0}));
}

// From 2, two Rights reach card 4 and one Left goes back to 3, so Enter must choose card 3 and no
// other.
TEST(Carousel, ArrowKeysStepTheRowAndEnterChoosesTheCentreCard) {
    ChoosingScene s(2);
    s.tapKey(Key::Right);
    s.tapKey(Key::Right);
    EXPECT_EQ(s.carousel.centreIndex(), 4);
    s.tapKey(Key::Left);
    s.tapKey(Key::Enter);
    EXPECT_EQ(s.chosen, (std::vector<int>{0, 0, 0, 1, 0}));
}

// A lock disables the centre card's button; a card behind a popup hears no keys.
enum class Blocked { ButtonDisabled, ButtonNotInteractable, CoveredByAPopup };
class CarouselNeverChosen : public ::testing::TestWithParam<Blocked> {};

// All three ways of choosing are tried on the centre card: Enter, a tap and Space. The final Right
// tells the cases apart: a card with a blocked button still lets the row step from 2 to 3, while
// under a popup the row stays at 2.
TEST_P(CarouselNeverChosen, WhetherTappedOrPressedWithEnter) {
    ChoosingScene s(2);
    Button* button = s.cards[2]->getComponent<Button>();
    switch (GetParam()) {
        case Blocked::ButtonDisabled:
            button->setEnabled(false);
            break;
        case Blocked::ButtonNotInteractable:
            button->setInteractable(false);
            break;
        case Blocked::CoveredByAPopup:
            // The popup fills the whole 1280x720 canvas and gets a high draw order, so it lies
            // over the cards.
            s.panel("Popup", {640, 360}, {1280, 720}).getComponent<RectTransform>()->drawOrder = 500;
            break;
    }
    s.tapKey(Key::Enter);
    s.ui.press({640, 360});
    s.tapKey(Key::Space);
    EXPECT_EQ(s.chosen, (std::vector<int>{0, 0, 0, 0, 0}));
    s.tapKey(Key::Right);
    EXPECT_EQ(s.carousel.centreIndex(), GetParam() == Blocked::CoveredByAPopup ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, CarouselNeverChosen,
                         ::testing::Values(Blocked::ButtonDisabled, Blocked::ButtonNotInteractable,
                                           Blocked::CoveredByAPopup));

// The listener is added after the move is requested but before any step, so it hears every card on
// the way from 0 to 4, not just the destination.
TEST(Carousel, SelectStateFollowsTheRowWhileItMoves) {
    CarouselScene s(0);
    s.carousel.centreOn(4);
    std::vector<int> seen;
    s.carousel.addCentreListener([&](int i) { seen.push_back(i); });
    s.te.stepSeconds(1.0);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4})) << "each card in turn is the centre one";
    EXPECT_EQ(s.selected(), std::vector<int>{4});
}

TEST(Carousel, DragSnapsToTheNearestCard) {
    CarouselScene s(1);
    std::string why;
    // Dragging left by 1.4 spacings rests on the card 1 further on (no flick: the drag takes no time).
    ASSERT_TRUE(dragWidget("Canvas/Row", {-420, 0}, why)) << why;
    s.te.stepSeconds(1.0);
    EXPECT_EQ(s.carousel.centreIndex(), 2);
    EXPECT_FLOAT_EQ(s.carousel.position(), 2.0f);
}

TEST(Carousel, QuickFlickCarriesPastTheDraggedDistance) {
    CarouselScene s(0);
    Input& in = s.te.engine().input();
    // 60 px a frame for three frames: 0.6 of a card, at 12 cards a second.
    in.touchBegan(1, {640, 360});
    s.te.step();
    // A step after each move gives the drag a speed. The finger ends at 640 - 180 = 460 px, the
    // point where it is lifted; 0.6 of a card alone would round to card 1, so reaching card 2 is
    // due to the speed.
    for (int i = 1; i <= 3; ++i) {
        in.touchMoved(1, {640.0f - 60.0f * float(i), 360});
        s.te.step();
    }
    in.touchEnded(1, {460, 360});
    s.te.stepSeconds(1.0);
    EXPECT_EQ(s.carousel.centreIndex(), 2) << "a slow drag this far would rest on card 1";
}

TEST(Carousel, MouseWheelStepsThroughTheCards) {
    CarouselScene s(2);
    Input& in = s.te.engine().input();
    // The wheel is tried in two ways, first as raw input with the pointer placed over the row,
    // then through the scene's scroll helper. One notch of -1 goes from 2 to 3, and +2 goes from 3
    // back to 1.
    in.setPointer({640, 360}, false);
    in.addWheel(-1.0f);  // towards the user: the next card
    s.te.stepSeconds(1.0);
    EXPECT_EQ(s.carousel.centreIndex(), 3);
    s.ui.scroll({640, 360}, 2.0f);
    s.te.stepSeconds(1.0);
    EXPECT_EQ(s.carousel.centreIndex(), 1) << "two notches away, two cards back";
}

TEST(Carousel, DragPastTheEndSnapsBackToTheLastCard) {
    CarouselScene s(3);
    std::string why;
    ASSERT_TRUE(dragWidget("Canvas/Row", {-900, 0}, why)) << why;
    // A drag of 900 px is 3 cards and would reach position 6 from 3. The row may be pulled only
    // 0.35 of a card past the last index, 4, with a small allowance for rounding, and then springs
    // back to it.
    EXPECT_LE(s.carousel.position(), 4.35f + 1e-4f);
    s.te.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(s.carousel.position(), 4.0f);
}

TEST(Carousel, CentreCardIsDrawnOnTopAndSideCardsShrink) {
    CarouselScene s(2);
    // Draw order must fall with distance from the centre, so card 2 lies over 1, and 1 over 0.
    const auto order = [&](int i) { return s.carousel.item(i)->getComponent<RectTransform>()->drawOrder; };
    EXPECT_GT(order(2), order(1));
    EXPECT_GT(order(1), order(0));
    const auto width = [&](int i) {
        return s.carousel.item(i)->getComponent<RectTransform>()->rect().width();
    };
    // The centre card keeps the full 240 px it was made with; its neighbour is narrower.
    EXPECT_NEAR(width(2), 240.0f, 1e-3f);
    EXPECT_LT(width(3), width(2));
}

}  // namespace
}  // namespace ww::test
