/*
 * Renders synthesised sounds and judges them by measurement instead of by stored samples. The
 * helpers reduce a window of a clip, given in seconds, to one loudness or pitch, and the tests
 * hold these numbers against limits or against another window of the same clip. Further tests
 * cover repeatable rendering, unknown names, the join of looped clips and the size and header of a
 * written WAV.
 */
#include "engine/audio/synth/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/audio/synth/Presets.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace ww {
namespace {

/// RMS of `clip` between `from` and `to` seconds.
float rmsBetween(const AudioClip& clip, float from, float to) {
    const auto& s = clip.samples();
    // The end is held to the clip's length but the start is not, so a window wholly past the end
    // has b <= a and gives 0.
    const size_t a = size_t(from * clip.sampleRate()), b = std::min(s.size(), size_t(to * clip.sampleRate()));
    double sum = 0.0;
    for (size_t i = a; i < b; ++i)
        sum += double(s[i]) * s[i];
    return b > a ? float(std::sqrt(sum / double(b - a))) : 0.0f;
}

/// Rough dominant pitch: zero crossings per second over two.
float crossingPitch(const AudioClip& clip, float from, float to) {
    const auto& s = clip.samples();
    const size_t a = size_t(from * clip.sampleRate()), b = std::min(s.size(), size_t(to * clip.sampleRate()));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    // Each cycle crosses zero twice: 440 crossings in half a second give 440 / 2 / 0.5 = 440 Hz.
    // The division uses the requested time, not the clamped one, so the window must lie inside the
    // clip.
    return float(crossings) / 2.0f / (to - from);
}

/// The period with the strongest autocorrelation between `minHz` and `maxHz`, as a frequency: the pitch of
/// a harmonic-rich tone, where zero crossings would count its overtones.
float periodPitch(const AudioClip& clip, float from, float to, float minHz, float maxHz) {
    const auto& s = clip.samples();
    const size_t a = size_t(from * clip.sampleRate()), b = std::min(s.size(), size_t(to * clip.sampleRate()));
    size_t best = 0;
    double bestScore = -1.0;
    // The highest frequency gives the shortest lag. At a rate of 48000, for example, 400 Hz down
    // to 60 Hz means trying lags from 120 to 800 samples.
    for (size_t lag = size_t(clip.sampleRate() / maxHz); lag <= size_t(clip.sampleRate() / minHz); ++lag) {
        double score = 0.0;
        // The sum is not normalised: a longer lag has fewer products, which favours the true
        // period over its multiples, where the wave matches itself again.
        for (size_t i = a; i + lag < b; ++i)
            score += double(s[i]) * s[i + lag];
        if (score > bestScore)
            bestScore = score, best = lag;
    }
    return float(clip.sampleRate()) / float(best);
}

struct LengthCase {
    const char* preset;
    float seconds;
};

class PresetLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PresetLength, IsAudibleWithTheExpectedLength) {
    AudioClipPtr clip = synth::preset(GetParam().preset);
    // Ends the test here on a null clip, since the lines below dereference it.
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), GetParam().seconds, 1e-3f);
    EXPECT_GT(clip->peak(), 0.4f);
    // Full scale is 1, so a sample beyond it would be cut off when played.
    EXPECT_LE(clip->peak(), 1.0f);
    EXPECT_GT(clip->rms(), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetLength,
                         ::testing::Values(LengthCase{"uiClick", 0.06f}, LengthCase{"gunshot", 1.2f},
                                           LengthCase{"machineGunShot", 0.605f},
                                           LengthCase{"bowRelease", 0.7f}, LengthCase{"crossbowShot", 0.6f},
                                           LengthCase{"footstepWalk", 1.0f},
                                           LengthCase{"footstepRun", 0.625f}, LengthCase{"birdCall", 1.2f},
                                           LengthCase{"hurt0", 0.4f}, LengthCase{"forestAmbience", 8.0f},
                                           LengthCase{"menuMusic", 8.0f}),
                         [](const auto& info) { return std::string(info.param.preset); });

TEST(Synth, EveryPresetRendersSound) {
    for (std::string_view name : synth::presetNames()) {
        AudioClipPtr clip = synth::preset(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->rms(), 0.02f) << name;
        EXPECT_EQ(clip->name(), name);
    }
}

TEST(Synth, UnknownPresetLogsAndGivesNoClip) {
    test::TestEngine te;
    EXPECT_EQ(synth::preset("kazoo"), nullptr);
    EXPECT_TRUE(Log::contains("no preset named \"kazoo\""));
}

TEST(Synth, SameRecipeGivesTheSameSamplesAndSeedsDiffer) {
    // Samples are compared for exact equality, so any randomness not fixed by the recipe would
    // make this fail.
    EXPECT_EQ(synth::render(synth::gunshot())->samples(), synth::render(synth::gunshot())->samples());
    EXPECT_NE(synth::render(synth::birdCall(1))->samples(), synth::render(synth::birdCall(2))->samples());
}

TEST(Synth, GunshotHitsAtOnceAndDiesAway) {
    AudioClipPtr shot = synth::preset("gunshot");
    // The later windows are held against the onset, so the shape of the decay is tested and the
    // overall gain of the preset does not matter.
    const float onset = rmsBetween(*shot, 0.0f, 0.05f);
    EXPECT_GT(onset, 10.0f * rmsBetween(*shot, 0.9f, 1.2f));
    EXPECT_GT(onset, 2.0f * rmsBetween(*shot, 0.1f, 0.2f));
}

TEST(Synth, FootstepLoopHasTwoStepsWithQuietBetween) {
    AudioClipPtr steps = synth::preset("footstepWalk");  // 1 s: steps at 0 and 0.5 s
    // The quiet window closes at 0.45 s, before the second step begins, so neither step's attack
    // falls into it.
    const float step = rmsBetween(*steps, 0.0f, 0.1f), between = rmsBetween(*steps, 0.3f, 0.45f);
    EXPECT_GT(step, 20.0f * between);
    EXPECT_GT(rmsBetween(*steps, 0.5f, 0.6f), 20.0f * between);
}

TEST(Synth, BirdCallIsHighAndBowTwangIsLow) {
    // The window is 35 ms long, so the lower limit of 2500 Hz corresponds to 175 zero crossings.
    const float bird = crossingPitch(*synth::preset("birdCall"), 0.01f, 0.045f);  // inside the first chirp
    EXPECT_GT(bird, 2500.0f);
    EXPECT_LT(bird, 6500.0f);
    // The bow string is tuned to 98 Hz (G2), with its octave above.
    const float bow = periodPitch(*synth::preset("bowRelease"), 0.2f, 0.5f, 60.0f, 400.0f);
    EXPECT_NEAR(bow, 98.0f, 5.0f);
}

TEST(Synth, SeamlessLoopsJoinWithoutAClick) {
    for (const char* name : {"footstepWalk", "forestAmbience", "menuMusic"}) {
        const auto& s = synth::preset(name)->samples();
        double meanStep = 0.0;
        for (size_t i = 1; i < s.size(); ++i)
            meanStep += std::abs(s[i] - s[i - 1]);
        meanStep /= double(s.size() - 1);
        // The jump from the last sample back to the first may be at most eight times the average
        // change between neighbours. The small constant keeps the limit above zero for a nearly
        // silent clip.
        EXPECT_LT(std::abs(s.front() - s.back()), 8.0 * meanStep + 1e-4) << name;
    }
}

TEST(AudioClip, WritesAPlayableWav) {
    test::TempDir dir;
    AudioClipPtr click = synth::preset("uiClick");
    const std::string path = dir.file("click.wav");
    ASSERT_TRUE(click->writeWav(path));
    // A plain WAV header takes 44 bytes, and two bytes for each sample mean 16-bit mono.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * click->samples().size());
    std::FILE* f = std::fopen(path.c_str(), "rb");
    char header[12] = {};
    ASSERT_EQ(std::fread(header, 1, 12, f), 12u);
    std::fclose(f);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    // Bytes 4 to 7 hold the chunk size, so the second tag starts at 8.
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
}

}  // namespace
}  // namespace ww
