/*
 * Checks how cards, badges and labels in the menus show what the player has unlocked. The tests
 * write the static unlock tables and `EnvID` in DataCentre, build the widgets by hand and step the
 * world so that the widgets read that state. Carousel results are folded into a string with one
 * letter per card, which lets a whole row be compared at once. Badges are judged by which of their
 * three child objects are shown, and the level label by its text and its animation.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/widgets/BirdLocking.h"
#include "game/widgets/CarouselCardHorizontal.h"
#include "game/widgets/CarouselCardVertical.h"
#include "game/widgets/EnvironmentLocking.h"
#include "game/widgets/TaptoPlayORLocked.h"
#include "tests/support/ProfileFixture.h"

using namespace ww;

namespace {

enum class Cards { Environments, LevelsOfForest1, LevelsOfForest2 };

struct CardCase {
    const char* name;
    Cards cards;
    int envId;
    // Index of the card the carousel starts on. It also picks the letter in `looks` that decides
    // whether a click must succeed.
    int centre;
    /// Per card: W white and pressable, L grey and not pressable (locked in the centre), g grey off centre.
    const char* looks;
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.name;
}

/// A carousel of forest or level cards built the way the menus build theirs.
class CarouselCards : public test::ProfileFixture, public ::testing::WithParamInterface<CardCase> {
protected:
    Carousel& build(Cards kind, int count) {
        // The batch lasts until the function returns, so the cards' index and kind are set before
        // it closes. `startCenterIndex` is set by the caller afterwards, which is early enough
        // because the carousel has not been stepped yet.
        Engine::BuildBatch batch(world.engine());
        SceneObject& row = world.make("Row");
        row.addComponent<RectTransform>();
        Carousel& carousel = row.addComponent<Carousel>();
        for (int i = 0; i < count; ++i) {
            SceneObject& card = world.make("Card" + std::to_string(i), &row);
            card.addComponent<RectTransform>();
            card.addComponent<Image>();
            card.addComponent<Button>();
            auto& c = card.addComponent<CarouselCardHorizontal>();
            c.buttonId = i;
            c.isEnvironment = kind == Cards::Environments;
            c.isBird01_Env01 = kind == Cards::LevelsOfForest1;
            c.isBird01_Env02 = kind == Cards::LevelsOfForest2;
            // Cards are added in index order, so `cards[i]` has `buttonId` i. The pointers do not
            // own the cards; the scene does.
            cards.push_back(&c);
        }
        return carousel;
    }
    std::string looks() const {
        std::string out;
        for (const CarouselCardHorizontal* card : cards) {
            const bool white = card->rawImage->color() == CarouselCard::kWhite;
            const bool pressable = card->uButton->isActiveAndEnabled();
            // The tests run in order: white and pressable gives W, grey and not pressable L, other
            // white cards `?`, and what remains, grey but pressable, g. No expected string
            // contains `?`, so a white card that cannot be pressed fails the comparison.
            out += white && pressable ? 'W' : !white && !pressable ? 'L' : white ? '?' : 'g';
        }
        return out;
    }

    std::vector<CarouselCardHorizontal*> cards;
};

TEST_P(CarouselCards, CentredCardShowsItsLock) {
    const CardCase& c = GetParam();
    DataCentre::EnvID = c.envId;
    // Opens levels 0 to 4 of forest 2, so index 4 is the last open level and index 5 the first
    // locked one. The other locks are as the fixture's profile leaves them.
    for (int i = 0; i < 5; ++i)
        DataCentre::UnlockCrowBird_Environment02[size_t(i)] = true;
    Carousel& carousel = build(c.cards, c.cards == Cards::Environments ? 3 : 10);
    carousel.startCenterIndex = c.centre;
    world.step();
    EXPECT_EQ(looks(), c.looks);
    // A click reports whether the button took it, so the centred card must accept one exactly when
    // its letter is W.
    EXPECT_EQ(cards[size_t(c.centre)]->uButton->click(), c.looks[c.centre] == 'W');
}

const CardCase kCardCases[] = {
    {"FirstForestOpen", Cards::Environments, 0, 0, "Wgg"},
    {"SecondForestLocked", Cards::Environments, 0, 1, "gLg"},
    // Forest cards read UnlockEnvironment alone, whatever forest was chosen before.
    {"ForestCardIgnoresChosenForest", Cards::Environments, 2, 2, "ggL"},
    {"FirstLevelOpen", Cards::LevelsOfForest1, 1, 0, "Wggggggggg"},
    {"SecondLevelLocked", Cards::LevelsOfForest1, 1, 1, "gLgggggggg"},
    {"HighestUnlockedLevel", Cards::LevelsOfForest2, 2, 4, "ggggWggggg"},
    {"FirstLockedLevel", Cards::LevelsOfForest2, 2, 5, "gggggLgggg"},
    // Level cards of another forest, or with no forest chosen, keep their look in the centre.
    {"OtherForestsLevelUntouched", Cards::LevelsOfForest2, 1, 7, "gggggggWgg"},
    {"NoForestChosenUntouched", Cards::LevelsOfForest1, 0, 3, "gggWgggggg"},
};
INSTANTIATE_TEST_SUITE_P(Locks, CarouselCards, ::testing::ValuesIn(kCardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With TEST_F there is no parameter, so these tests must not call `GetParam`.
TEST_F(CarouselCards, TapOnACardBringsItToTheCentre) {
    Carousel& carousel = build(Cards::Environments, 3);
    world.step();
    // Card 2 is locked but still off centre. Grey cards there stay pressable, or a tap could never
    // bring them in.
    ASSERT_TRUE(cards[2]->uButton->click());
    world.stepSeconds(1.0);
    EXPECT_EQ(carousel.centreIndex(), 2);
    // Card 1 passed through the centre on the way and keeps the lock it was given there.
    EXPECT_EQ(looks(), "gLL");
}

TEST_F(CarouselCards, PictureSetInTheSceneIsTheOneTinted) {
    Carousel& carousel = build(Cards::Environments, 3);
    Image& picture = world.make("Picture", &cards[1]->sceneObject()).addComponent<Image>();
    // `build` never assigns `rawImage`, so a card finds its own Image when none is given. Setting
    // it before the first step checks that a chosen picture is kept: it turns grey for the locked
    // card while the card's own Image stays white.
    cards[1]->rawImage = &picture;
    world.step();
    carousel.centreOn(1, false);
    EXPECT_EQ(picture.color(), CarouselCard::kGrey);
    EXPECT_EQ(cards[1]->getComponent<Image>()->color(), CarouselCard::kWhite);
}

TEST_F(CarouselCards, VerticalCardIsWhiteOnlyInTheCentre) {
    SceneObject& card = world.make("Card");
    card.addComponent<Image>();
    auto& vertical = card.addComponent<CarouselCardVertical>();
    // Selecting first and deselecting second proves that the card goes back to grey, not just that
    // it starts so.
    for (bool centre : {true, false}) {
        vertical.SetSelectState(centre);
        EXPECT_EQ(vertical.rawImage->color(), centre ? CarouselCard::kWhite : CarouselCard::kGrey);
    }
}

enum class Badge { Environment, Bird };

struct BadgeCase {
    const char* name;
    Badge badge;
    int envId;
    int index;
    /// "play", "locked", or "as before" (everything left shown).
    const char* state;
};

void PrintTo(const BadgeCase& c, std::ostream* os) {
    *os << c.name;
}

class LockBadges : public test::ProfileFixture, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(LockBadges, ShowTapToPlayOrLockedPerUnlockState) {
    const BadgeCase& c = GetParam();
    DataCentre::EnvID = c.envId;
    DataCentre::UnlockBirdEnvironment3[2] = true;
    SceneObject& card = world.make("Card");
    // The two components are different classes, so one branch is cast to the shared base to give
    // the conditional expression a common type.
    LockBadge& badge = c.badge == Badge::Environment
                           ? static_cast<LockBadge&>(card.addComponent<EnvironmentLocking>())
                           : card.addComponent<BirdLocking>();
    badge.buttonID = c.index;
    badge.TaptoPlay = &world.make("TaptoPlay", &card);
    badge.Locked = &world.make("Locked", &card);
    badge.Info = &world.make("Info", &card);
    world.step();
    const std::string state = c.state;
    // Info goes with Locked: "play" leaves TaptoPlay alone on show and "locked" leaves the other
    // two. For "as before" the three comparisons all expect true, since the objects start out
    // active and the badge must not touch them.
    EXPECT_EQ(badge.TaptoPlay->activeSelf(), state != "locked");
    EXPECT_EQ(badge.Locked->activeSelf(), state != "play");
    EXPECT_EQ(badge.Info->activeSelf(), state != "play");
}

INSTANTIATE_TEST_SUITE_P(Badges, LockBadges,
                         ::testing::Values(BadgeCase{"FirstForest", Badge::Environment, 0, 0, "play"},
                                           BadgeCase{"ThirdForest", Badge::Environment, 1, 2, "locked"},
                                           BadgeCase{"FirstBirdOfForest1", Badge::Bird, 1, 0, "play"},
                                           BadgeCase{"SecondBirdOfForest2", Badge::Bird, 2, 1, "locked"},
                                           BadgeCase{"UnlockedThirdBirdOfForest3", Badge::Bird, 3, 2, "play"},
                                           BadgeCase{"BirdWithNoForestChosen", Badge::Bird, 0, 0,
                                                     "as before"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelLabel : public test::ProfileFixture {};

TEST_F(LevelLabel, ReadsTheChosenForestsLevelAtItsCardsIndex) {
    DataCentre::UnlockCrowBird_Environment03[6] = true;
    SceneObject& card = world.make("Card");
    auto& levelCard = card.addComponent<CarouselCardHorizontal>();
    SceneObject& label = world.make("Label", &card);
    auto& text = label.addComponent<Text>();
    auto& animation = label.addComponent<AnimationPlayer>();
    label.addComponent<TaptoPlayORLocked>().mybutton = &levelCard;
    struct Case {
        int envId, buttonId;
        const char* text;
        bool animated;
    };
    // EnvID 0 keeps what was shown last.
    for (const Case& c : {Case{1, 0, "Tap to Play", true}, Case{2, 1, "Locked", false},
                          Case{0, 0, "Locked", false}, Case{3, 6, "Tap to Play", true}}) {
        DataCentre::EnvID = c.envId;
        levelCard.buttonId = c.buttonId;
        world.step();
        EXPECT_EQ(text.text(), c.text) << "EnvID " << c.envId << " level " << c.buttonId;
        EXPECT_EQ(animation.enabled(), c.animated) << "EnvID " << c.envId << " level " << c.buttonId;
    }
}

}  // namespace
