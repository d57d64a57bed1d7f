/*
 * Drives the hunter's body through virtual buttons and axes and checks its movement, stance,
 * falls, hurts and ladder climbing. The tests settle the capsule on the ground before they set
 * input or deal damage, then read the controller's state, the capsule and the two audio sources.
 * For falls, the ledge and the ladder the player is placed by hand instead of walking there. Axes
 * and buttons keep their value until changed, so a test that needs a single press also releases
 * it.
 */
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "game/player/Ladder.h"
#include "tests/game/player/HunterFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

struct RunCase {
    const char* name;
    float h, v;
    bool crouched;
    bool runs;
};

class BodyRunning : public HunterTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(BodyRunning, OnlyFullPushesRightOrForwardRunAndNeverCrouched) {
    settle();
    if (GetParam().crouched) {
        // Crouch is a toggle: the stance stays after the button is released.
        input().setButton("Crouch", true);
        te.step(2);
        input().setButton("Crouch", false);
        ASSERT_TRUE(body->crouching);
    }
    input().setAxis("Horizontal", GetParam().h);
    input().setAxis("Vertical", GetParam().v);
    te.step(10);
    EXPECT_EQ(body->running, GetParam().runs);
    const float expected = GetParam().runs       ? body->runspeed
                           : GetParam().crouched ? body->crouchspeed
                                                 : body->normalspeed;
    EXPECT_NEAR(glm::length(capsule->velocity()), expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Player, BodyRunning,
                         ::testing::Values(RunCase{"Right", 1, 0, false, true},
                                           RunCase{"Forward", 0, 1, false, true},
                                           RunCase{"Left", -1, 0, false, false},
                                           RunCase{"Back", 0, -1, false, false},
                                           RunCase{"BelowThreshold", 0.9f, 0, false, false},
                                           RunCase{"ForwardCrouched", 0, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HunterTest, WalkingFollowsTheViewsYawToTheRight) {
    settle();
    player->transform().setEulerAngles({0, -90, 0});  // facing +X
    input().setAxis("Vertical", 0.5f);
    te.step(10);
    EXPECT_GT(capsule->velocity().x, 3.9f);
    input().setAxis("Vertical", 0.0f);
    input().setAxis("Horizontal", 0.5f);  // right of +X is +Z
    te.step(10);
    EXPECT_GT(capsule->velocity().z, 3.9f);
}

TEST_F(HunterTest, FallDamageStartsAboveTheThresholdAndGrowsWithAirTime) {
    // Drops the body from 9 m and returns the hit points lost; the air time stays readable after landing.
    auto drop = [&] {
        settle();
        // Cleared so that the fall starts from rest; leftover speed would change the air time.
        body->moveDirection = glm::vec3(0.0f);
        player->transform().setPosition({0, 9.0f, 0});
        // Lets the capsule leave the ground first, or the wait below would end at once on the old
        // grounded state.
        te.step(1);
        const float before = body->hitpoints;
        te.stepUntil([&] { return capsule->isGrounded(); }, 2000);
        return before - body->hitpoints;
    };
    body->gravity = 2.0f;  // 9 m take 3 s
    body->falldamage = 10.0f;
    // Out of reach, so the first drop measures the air time without costing hit points.
    body->falltreshold = 1000.0f;
    EXPECT_EQ(drop(), 0.0f);
    const float airTime = body->airTime;
    ASSERT_NEAR(airTime, 3.0f, 0.05f);

    body->falltreshold = airTime;  // the same fall again lasts exactly the threshold
    EXPECT_EQ(drop(), 0.0f);
    // Exact equality can be asked for because both drops start alike and run in the same steps.
    EXPECT_EQ(body->airTime, airTime);

    body->falltreshold = 2.0f;
    // Past the threshold the whole air time counts, not just the part above 2 s: 3 * 10 * 2 = 60,
    // where the excess alone would give 20.
    EXPECT_NEAR(drop(), airTime * 10.0f * 2.0f, 1e-3f);
    // Measured from 1000 hit points, so it also shows that the first two drops cost nothing.
    EXPECT_NEAR(1000.0f - body->hitpoints, 60.0f, 1.0f);
}

TEST_F(HunterTest, HeldJumpWaitsTheIntervalAfterTheLastAirborneFrame) {
    settle();
    te.stepSeconds(1.3);  // past the first jump's earliest time
    input().setButton("Jump", true);
    std::vector<double> jumps;
    double lastAirborne = 0.0;
    for (int frame = 0; frame < 400 && jumps.size() < 2; ++frame) {
        const bool groundedBefore = capsule->isGrounded();
        te.step(1);
        const double now = te.engine().time().time();
        // A step that began in the air counts as airborne, the landing step included.
        if (!groundedBefore)
            lastAirborne = now;
        else if (body->moveDirection.y == body->jumpHeight && !capsule->isGrounded())
            jumps.push_back(now);
    }
    ASSERT_EQ(jumps.size(), 2u);
    // The first jump's flight moves lastAirborne on to its landing, so the wait runs from there to
    // the second take-off.
    const double wait = jumps[1] - lastAirborne;
    EXPECT_GT(wait, body->jumpinterval - 1e-4);
    EXPECT_LE(wait, body->jumpinterval + 1.5 * te.dt());
}

struct CrouchCase {
    const char* name;
    bool startCrouched;
    bool ceiling;
    const char* press;
    bool crouchedAfter;
};

class BodyCrouch : public HunterTest, public ::testing::WithParamInterface<CrouchCase> {};

TEST_P(BodyCrouch, NeedsHeadroomToChangeStance) {
    settle();
    const CrouchCase& c = GetParam();
    if (c.startCrouched) {
        input().setButton("Crouch", true);
        te.step(2);
        input().setButton("Crouch", false);
        // The release has to be seen by a step, or the later press might not count as a new one.
        te.step(1);
        ASSERT_TRUE(body->crouching);
    }
    // Added after the crouch above, which the beam would otherwise prevent.
    if (c.ceiling)
        box("Beam", {0, 2.35f, 0}, {4, 0.5f, 4});  // 2.1 m above the feet: room to stand, not 2.2
    te.stepSeconds(1.6);                           // past the first frame's jump delay
    input().setButton(c.press, true);
    te.step(2);
    input().setButton(c.press, false);
    te.step(60);
    EXPECT_EQ(body->crouching, c.crouchedAfter);
    EXPECT_FLOAT_EQ(capsule->height, c.crouchedAfter ? body->crouchHeight : body->normalHeight);
    EXPECT_NEAR(view->transform().localPosition().y,
                c.crouchedAfter ? body->cameralowposition : body->camerahighposition, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Player, BodyCrouch,
    ::testing::Values(CrouchCase{"CrouchInTheOpen", false, false, "Crouch", true},
                      CrouchCase{"CrouchUnderBeamDoesNothing", false, true, "Crouch", false},
                      CrouchCase{"StandUnderBeamDoesNothing", true, true, "Crouch", true},
                      CrouchCase{"JumpStandsUpWithRoom", true, false, "Jump", false},
                      CrouchCase{"JumpUnderBeamStaysCrouched", true, true, "Jump", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HunterTest, WalkingOffALedgePlaysTheTakeOffClip) {
    // The top is at y = 2 and reaches from z = -8 to 2, so the player starts 1 m from the end.
    box("Ledge", {0, 1.0f, -3}, {4, 2, 10});
    player->transform().setPosition({0, 2.05f, -7});
    settle();
    te.stepSeconds(1.0);
    // Jump is never pressed in this test, so a clip heard later comes from leaving the ground
    // alone.
    ASSERT_FALSE(sounds(*oneShots, body->jumpclip));
    input().setAxis("Vertical", 0.5f);  // walk forward (-Z) off the ledge's end at z = -8
    ASSERT_TRUE(te.stepUntil([&] { return !capsule->isGrounded(); }, 200));
    EXPECT_TRUE(sounds(*oneShots, body->jumpclip));
}

struct HurtCase {
    const char* name;
    bool footsteps;
    // Hit points before the blow. This value decides about the sound: 0 - 30 = -30 still sounds,
    // while a start at -5 is silent.
    float hitpoints;
    bool sound;
};

class BodyHurt : public HunterTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(BodyHurt, SoundOnlyWhenQuietAndAliveDamageAlways) {
    settle();
    const HurtCase& c = GetParam();
    body->hitpoints = c.hitpoints;
    if (c.footsteps) {
        loop->setLoop(true);
        loop->play();
    }
    oneShots->stop();  // the first landing's clip
    sendMessage(*player, "Damage", 30.0f);
    EXPECT_FLOAT_EQ(body->hitpoints, c.hitpoints - 30.0f);
    EXPECT_EQ(oneShots->isPlaying(), c.sound);
}

INSTANTIATE_TEST_SUITE_P(Player, BodyHurt,
                         ::testing::Values(HurtCase{"Quiet", false, 1000, true},
                                           HurtCase{"FootstepsPlay", true, 1000, false},
                                           HurtCase{"AtZero", false, 0, true},
                                           HurtCase{"Negative", false, -5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HunterTest, HurtSoundNeverRepeatsAndKicksTheView) {
    settle();
    AudioClipPtr last;
    for (int hit = 0; hit < 30; ++hit) {
        body->Damage(3.0f);
        ASSERT_NE(oneShots->clip(), last);
        last = oneShots->clip();
        // The clip just played is kept in slot 0, so the next pick can avoid it by choosing among
        // the other slots.
        EXPECT_EQ(body->hurtsounds[0], last);
    }
    // Read after the loop, whose hits may have moved the view as well.
    const float before = look->rotationY;
    body->Damage(30.0f);
    // The same rise as dorecoil(10) gives: 10 * 20 * dt, about 3.3 degrees at 60 steps a second.
    // It is applied within Damage itself, as no step lies between.
    EXPECT_FLOAT_EQ(look->rotationY - before, float(te.dt()) * 10.0f * 20.0f);
}

TEST_F(HunterTest, DamageFlashesThePainFlashBrieflyEvenWithTimeFrozen) {
    settle();
    Image& flash = te.make("Flash").addComponent<Image>();
    // Starts fully clear; the flash may change the alpha but not the colour, as the red checked at
    // the end shows.
    flash.setColor({0.75f, 0.05f, 0.02f, 0.0f});
    body->painflashtexture = flash;
    body->Damage(30.0f);
    const float peak = flash.color().a;
    EXPECT_GT(peak, 0.3f);
    te.stepSeconds(0.15);
    EXPECT_GT(flash.color().a, 0.0f);
    EXPECT_LT(flash.color().a, peak);
    te.engine().time().setTimeScale(0.0f);  // a pause does not hold the flash on screen
    te.stepSeconds(0.5);
    te.engine().time().setTimeScale(1.0f);
    EXPECT_FLOAT_EQ(flash.color().a, 0.0f);
    EXPECT_FLOAT_EQ(flash.color().r, 0.75f);
}

class BodyOnLadder : public HunterTest {
protected:
    BodyOnLadder() {
        ladder = &te.make("Ladder");
        // The zone is 6 m high around y = 3, so it spans 0 to 6, the same heights as the two end
        // markers.
        ladder->transform().setPosition({0, 3, 0});
        auto& zone = ladder->addComponent<BoxCollider>();
        zone.size = {1.5f, 6, 1.5f};
        zone.isTrigger = true;
        SceneObject& bottom = te.make("Bottom", ladder);
        bottom.transform().setLocalPosition({0, -3, 0});
        SceneObject& top = te.make("Top", ladder);
        top.transform().setLocalPosition({0, 3, 0});
        auto& rungs = ladder->addComponent<Ladder>();
        rungs.bottom = bottom;
        rungs.top = top;
    }

    SceneObject* ladder;
};

TEST_F(BodyOnLadder, HidesWeaponsEndsCrouchStopsGravityAndShowsWeaponsAfter) {
    player->transform().setPosition({3, 0, 0});
    settle();
    te.stepSeconds(1.0);
    ASSERT_TRUE(selector->Weapons[0]->activeSelf());
    // 0.2 m off the axis lies within the zone's half width of 0.75 m.
    player->transform().setPosition({0.2f, 1.0f, 0});  // inside the ladder, off the ground
    te.step(1);
    // Set directly, without the button, so that climbing has a crouch to end.
    body->crouching = true;
    const float height = player->transform().position().y;
    te.stepSeconds(0.5);
    EXPECT_TRUE(body->climbladder);
    EXPECT_TRUE(selector->hideweapons);
    EXPECT_FALSE(selector->Weapons[0]->activeSelf());
    EXPECT_FALSE(body->crouching);
    EXPECT_NEAR(player->transform().position().y, height, 1e-3f);        // no gravity
    EXPECT_NEAR(player->transform().position().x, 0.0f, 0.06f);          // drawn onto the axis
    EXPECT_FALSE(loop->isPlaying() && loop->clip() != body->climbloop);  // no footsteps

    input().setAxis("Vertical", 1.0f);
    te.stepSeconds(0.5);
    EXPECT_GT(player->transform().position().y, height + 0.9f);
    EXPECT_TRUE(sounds(*loop, body->climbloop));

    input().setAxis("Vertical", 0.0f);
    // x = 3 is outside the zone, and the height is kept so that the player leaves by the side, not
    // by the top.
    player->transform().setPosition({3, player->transform().position().y, 0});  // step off sideways
    te.stepSeconds(0.5);
    EXPECT_FALSE(body->climbladder);
    EXPECT_FALSE(selector->hideweapons);
    EXPECT_TRUE(selector->Weapons[0]->activeSelf());
}

}  // namespace
