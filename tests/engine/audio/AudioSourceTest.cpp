/*
 * Runs short scripts of calls and frames on an audio source and checks whether it plays and where
 * its main clip stands. Rig supplies the engine, the source and two silent clips, and the main
 * table compares the state after each script. Playback position follows engine time, so frame
 * counts convert directly to seconds at 60 frames per second. The separate tests at the end cover
 * warnings, starting on enable and the list of voices.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace ww {
namespace {

// The sample count sets the length: at 8000 samples a second, 0.5 s is 4000 zeros.
AudioClipPtr silentClip(float seconds, const char* name = "clip") {
    return std::make_shared<const AudioClip>(name, std::vector<float>(size_t(seconds * 8000.0f), 0.0f), 8000);
}

/// A source on an object at 60 frames per second with a 1-second clip; no audio system, so what is checked
/// here is the state every run has, device or not.
struct Rig {
    test::TestEngine te;
    AudioSource& source = te.make("speaker").addComponent<AudioSource>();
    AudioClipPtr second = silentClip(1.0f);
    AudioClipPtr half = silentClip(0.5f, "half");

    // Done in the body because `second` is declared after `source` and does not exist yet when the
    // source is made.
    Rig() { source.setClip(second); }
    void frames(int n) { te.step(n); }
    void timeScale(float s) { te.engine().time().setTimeScale(s); }
};

struct StateCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    std::function<void(Rig&)> script;
    bool playing;
    // Stays 0 for a stopped source and for one that plays only one-shots.
    float time;  // main clip position afterwards, seconds
};

class AudioSourceState : public ::testing::TestWithParam<StateCase> {};

TEST_P(AudioSourceState, FollowsEngineTime) {
    Rig rig;
    GetParam().script(rig);
    EXPECT_EQ(rig.source.isPlaying(), GetParam().playing);
    EXPECT_NEAR(rig.source.time(), GetParam().time, 1e-3f);
}

// Positions are frames / 60 times the pitch: 29 frames at pitch 2 give 58 / 60, and frame 30
// reaches the end. A pitch change counts from then on, so 30 frames at 1 and 30 at 0.5 give 0.5 +
// 0.25 = 0.75. Many cases come in pairs, one frame before an end and on it, to pin the exact
// frame. A one-shot started at frame 45 lasts until frame 75, so at frame 65 the source still
// plays though its main clip ended at 60.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioSourceState,
    ::testing::Values(
        StateCase{"PlayingOneFrameBeforeTheEnd", [](Rig& r) { r.source.play(), r.frames(59); }, true,
                  59.0f / 60},
        StateCase{"StoppedAtTheEnd", [](Rig& r) { r.source.play(), r.frames(60); }, false, 0.0f},
        StateCase{"DoublePitchHalvesTheLength",
                  [](Rig& r) { r.source.setPitch(2.0f), r.source.play(), r.frames(29); }, true, 58.0f / 60},
        StateCase{"DoublePitchEndsAtHalfASecond",
                  [](Rig& r) { r.source.setPitch(2.0f), r.source.play(), r.frames(30); }, false, 0.0f},
        StateCase{"HalfPitchPlaysTwoSeconds",
                  [](Rig& r) { r.source.setPitch(0.5f), r.source.play(), r.frames(119); }, true,
                  119.0f / 120},
        StateCase{"PitchChangeMidwayKeepsThePosition",
                  [](Rig& r) { r.source.play(), r.frames(30), r.source.setPitch(0.5f), r.frames(30); }, true,
                  0.75f},
        StateCase{"LoopWrapsAndKeepsPlaying",
                  [](Rig& r) { r.source.setLoop(true), r.source.play(), r.frames(90); }, true, 0.5f},
        StateCase{"LoopTurnedOffFinishesTheRound",
                  [](Rig& r) {
                      // After 90 frames the loop is half way through its second round. Turning it
                      // off must let that round run out, 30 frames more, and not stop at once
                      // because 1.5 s exceeds the length.
                      r.source.setLoop(true), r.source.play(), r.frames(90), r.source.setLoop(false),
                          r.frames(30);
                  },
                  false, 0.0f},
        StateCase{"PauseHoldsThePosition",
                  [](Rig& r) { r.source.play(), r.frames(30), r.source.pause(), r.frames(100); }, false,
                  0.5f},
        StateCase{"UnPauseResumesWhereItWas",
                  [](Rig& r) {
                      // The 100 paused frames do not count: 30 + 29 = 59 frames have played, one
                      // short of the end.
                      r.source.play(), r.frames(30), r.source.pause(), r.frames(100), r.source.unPause(),
                          r.frames(29);
                  },
                  true, 59.0f / 60},
        StateCase{
            "PlayAfterPauseRestarts",
            [](Rig& r) { r.source.play(), r.frames(30), r.source.pause(), r.source.play(), r.frames(6); },
            true, 0.1f},
        StateCase{"TimeScaleZeroFreezesPlayback",
                  [](Rig& r) { r.source.play(), r.frames(30), r.timeScale(0.0f), r.frames(200); }, true,
                  0.5f},
        StateCase{"TimeScaleHalfPlaysSlower",
                  [](Rig& r) { r.timeScale(0.5f), r.source.play(), r.frames(60); }, true, 0.5f},
        StateCase{"IgnoreTimeScalePlaysThroughAPause",
                  [](Rig& r) {
                      // With the time scale at 0, only unscaled time can bring the clip to its end
                      // in 60 frames.
                      r.source.setIgnoreTimeScale(true), r.timeScale(0.0f), r.source.play(), r.frames(60);
                  },
                  false, 0.0f},
        StateCase{"IgnoreTimeScaleSwitchedMidwayKeepsThePosition",
                  [](Rig& r) {
                      // The first 30 frames run on scaled time and the last 15 on unscaled time,
                      // 0.5 + 0.25. The change of clock must not make the position jump.
                      r.source.play(), r.frames(30), r.timeScale(0.0f), r.source.setIgnoreTimeScale(true),
                          r.frames(15);
                  },
                  true, 0.75f},
        StateCase{"StopEndsAtOnce", [](Rig& r) { r.source.play(), r.frames(10), r.source.stop(); }, false,
                  0.0f},
        StateCase{"SetTimeBeforePlayStartsThere",
                  [](Rig& r) { r.source.setTime(0.5f), r.source.play(), r.frames(29); }, true,
                  0.5f + 29.0f / 60},
        StateCase{"SetTimeWhilePlayingSeeks",
                  [](Rig& r) { r.source.play(), r.frames(6), r.source.setTime(0.9f), r.frames(6); }, false,
                  0.0f},
        StateCase{"OneShotKeepsTheSourcePlaying", [](Rig& r) { r.source.playOneShot(r.half), r.frames(29); },
                  true, 0.0f},
        StateCase{"OneShotEndsAfterItsLength", [](Rig& r) { r.source.playOneShot(r.half), r.frames(30); },
                  false, 0.0f},
        StateCase{"OneShotOutlastsTheMainClip",
                  [](Rig& r) { r.source.play(), r.frames(45), r.source.playOneShot(r.half), r.frames(20); },
                  true, 0.0f},
        StateCase{"StopEndsOneShotsToo",
                  [](Rig& r) { r.source.play(), r.source.playOneShot(r.half), r.frames(5), r.source.stop(); },
                  false, 0.0f},
        StateCase{"NewClipStopsTheMainClip",
                  [](Rig& r) { r.source.play(), r.frames(5), r.source.setClip(r.half); }, false, 0.0f},
        StateCase{"SameClipAgainKeepsPlaying",
                  [](Rig& r) { r.source.play(), r.frames(6), r.source.setClip(r.second); }, true, 0.1f},
        StateCase{"DisablingStops",
                  [](Rig& r) {
                      // Enabling again must not resume what disabling stopped.
                      r.source.play(), r.frames(5), r.source.setEnabled(false), r.source.setEnabled(true);
                  },
                  false, 0.0f},
        StateCase{"MuteStillAdvances", [](Rig& r) { r.source.mute = true, r.source.play(), r.frames(60); },
                  false, 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

// play() and playOneShot() share the warning, so the two calls here leave a single message.
TEST(AudioSource, PlayOnADisabledSourceWarnsAndDoesNothing) {
    Rig rig;
    rig.source.setEnabled(false);
    rig.source.play();
    rig.source.playOneShot(rig.half);
    EXPECT_FALSE(rig.source.isPlaying());
    EXPECT_EQ(Log::count("on a disabled source does nothing"), 1);  // once per source
}

TEST(AudioSource, PlayWithoutAClipWarnsOnceAndDoesNothing) {
    Rig rig;
    // Takes away the clip that Rig set.
    rig.source.setClip(nullptr);
    // The calls are spread over frames to show that the warning is held back for good and not just
    // within one frame.
    for (int i = 0; i < 3; ++i) {
        rig.source.play();
        rig.frames(1);
    }
    EXPECT_FALSE(rig.source.isPlaying());
    EXPECT_EQ(Log::count("play() without a clip does nothing"), 1);
}

// The flag is set on a source that is already enabled, so the object has to go inactive and active
// again before it can act.
TEST(AudioSource, PlayOnEnableStartsTheClipEachTimeItIsEnabled) {
    Rig rig;
    rig.source.playOnEnable = true;
    rig.source.sceneObject().setActive(false);
    EXPECT_FALSE(rig.source.isPlaying());
    rig.source.sceneObject().setActive(true);
    EXPECT_TRUE(rig.source.isPlaying());
}

TEST(AudioSource, VoicesListTheMainClipAndLiveOneShots) {
    Rig rig;
    rig.source.volume = 0.5f;
    rig.source.play();
    rig.source.playOneShot(rig.half, 0.4f);
    rig.frames(6);
    auto voices = rig.source.voices();
    // Stops here on a wrong count, because the checks below index both entries.
    ASSERT_EQ(voices.size(), 2u);
    // The main clip comes first and the one-shot after it.
    EXPECT_EQ(voices[0].clip, rig.second);
    EXPECT_NEAR(voices[1].position, 0.1f, 1e-4f);
    // The one-shot's own volume is multiplied by the source's: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(voices[1].gain, 0.2f);
    // Both voices belong to one source, so the id is what tells them apart.
    EXPECT_NE(voices[0].id, voices[1].id);
    // That makes 36 frames: past the 30 of the half-second clip, but short of the main clip's 60.
    rig.frames(30);
    EXPECT_EQ(rig.source.voices().size(), 1u);  // the one-shot is over
}

}  // namespace
}  // namespace ww
