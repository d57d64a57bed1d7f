/*
 * Measures what the audio system really mixes by rendering it into memory and taking the RMS of
 * each channel. The fixture has one speaker whose source holds a one second 440 Hz tone; a test
 * changes the source, the system or the listener, then calls step(), which runs an engine frame
 * and renders the samples belonging to it. Level checks made after a change let one frame pass
 * first, so that the measured frame is wholly in the new state. The last two tests start audio
 * without the fixture and check that sources keep time whether or not there is a device.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/audio/AudioListener.h"
#include "engine/platform/Log.h"
#include "tests/support/TestEngine.h"

namespace ww {
namespace {

constexpr int kRate = 48000;
// 48000 / 60 = 800 sample frames, which is 1600 floats once left and right are interleaved. Tests
// that count frames rely on 60 steps making one second.
constexpr int kFramesPerStep = kRate / 60;

AudioClipPtr tone(float seconds) {
    // The length is cut down to whole samples: tone(0.5f) gives 24000 of them, which last 30
    // steps.
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * i / kRate);
    return std::make_shared<const AudioClip>("tone", std::move(s), kRate);
}

struct Loudness {
    float left = 0.0f, right = 0.0f;
    // The louder side decides, so a sound panned to one channel still counts as heard, and silence
    // needs both channels to be quiet.
    float both() const { return std::max(left, right); }
};

/// The audio system rendering into memory: each step mixes exactly one frame's worth of samples, so what
/// the device would play can be measured.
class AudioSystemTest : public ::testing::Test {
public:
    void SetUp() override {
        system = &startAudio(te.engine(), {true, kRate});
        // A skip raised in SetUp also keeps the test body from running, so no level is read from a
        // system without a device.
        if (!system->hasDevice())
            GTEST_SKIP() << "OpenAL loopback rendering is not available";
        source.setClip(clip);
    }

    /// Runs one frame and returns the RMS of what it mixed, per channel.
    Loudness step() {
        te.step();
        // Rendering comes after the engine step, so that changes made in this frame have been
        // handed on before its samples are mixed.
        const std::vector<float> mix = system->renderLoopback(kFramesPerStep);
        double l = 0.0, r = 0.0;
        // Samples are left, right, left, right. Testing i + 1 keeps the pair inside the buffer,
        // and an empty mix gives zero loudness. For scale, a sine of amplitude 0.5 has an RMS of
        // about 0.35, far above the 0.05 that the tests take as heard.
        for (size_t i = 0; i + 1 < mix.size(); i += 2)
            l += mix[i] * mix[i], r += mix[i + 1] * mix[i + 1];
        return {float(std::sqrt(l / kFramesPerStep)), float(std::sqrt(r / kFramesPerStep))};
    }

    // The engine is declared first because the speaker and the source below are references to
    // objects made in it; members are initialised in this order.
    test::TestEngine te;
    AudioSystem* system = nullptr;
    AudioClipPtr clip = tone(1.0f);
    SceneObject& speaker = te.make("speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
};

struct HeardCase {
    const char* label;
    // Runs after SetUp and before the first frame, so the source already has its clip.
    std::function<void(AudioSystemTest&)> setup;
    bool heard;
};

class AudioHeard : public AudioSystemTest, public ::testing::WithParamInterface<HeardCase> {};

TEST_P(AudioHeard, DeviceFollowsTheSource) {
    GetParam().setup(*this);
    step();
    const float loudness = step().both();  // the second frame: the voice has been mixing for a whole frame
    if (GetParam().heard)
        EXPECT_GT(loudness, 0.05f);
    else
        EXPECT_LT(loudness, 1e-4f);
}

// The label becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioHeard,
    ::testing::Values(
        HeardCase{"Playing", [](AudioSystemTest& t) { t.source.play(); }, true},
        HeardCase{"OneShot", [](AudioSystemTest& t) { t.source.playOneShot(t.clip); }, true},
        HeardCase{"NotStarted", [](AudioSystemTest&) {}, false},
        HeardCase{"Muted", [](AudioSystemTest& t) { t.source.mute = true, t.source.play(); }, false},
        HeardCase{"VolumeZero", [](AudioSystemTest& t) { t.source.volume = 0.0f, t.source.play(); }, false},
        HeardCase{
            "EffectsGroupSilenced",
            [](AudioSystemTest& t) { t.system->setGroupVolume(AudioGroup::Effects, 0.0f), t.source.play(); },
            false},
        HeardCase{
            "MusicGroupSilencedLeavesEffects",
            [](AudioSystemTest& t) { t.system->setGroupVolume(AudioGroup::Music, 0.0f), t.source.play(); },
            true},
        HeardCase{"MasterSilenced",
                  [](AudioSystemTest& t) { t.system->setMasterVolume(0.0f), t.source.play(); }, false},
        HeardCase{"Paused", [](AudioSystemTest& t) { t.source.play(), t.source.pause(); }, false},
        HeardCase{"TimeScaleZero",
                  [](AudioSystemTest& t) { t.source.play(), t.te.engine().time().setTimeScale(0.0f); },
                  false},
        HeardCase{"TimeScaleZeroIgnored",
                  [](AudioSystemTest& t) {
                      // The time scale is zero as in the case above; this flag alone turns the
                      // expected result around.
                      t.source.setIgnoreTimeScale(true), t.source.play(),
                          t.te.engine().time().setTimeScale(0.0f);
                  },
                  true},
        HeardCase{"Disabled", [](AudioSystemTest& t) { t.source.play(), t.source.setEnabled(false); },
                  false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSystemTest, VoiceIsReleasedWhenTheClipEnds) {
    source.play();
    // 59 steps mix 47200 of the clip's 48000 samples, so the voice must still be held. The 60th
    // step reaches the end and gives it back.
    for (int i = 0; i < 59; ++i)
        step();
    EXPECT_EQ(system->voicesInUse(), 1);
    step();
    EXPECT_EQ(system->voicesInUse(), 0);
    EXPECT_LT(step().both(), 1e-4f);
}

TEST_F(AudioSystemTest, UnPauseResumesTheSound) {
    source.play();
    step();
    source.pause();
    // The frame in which the pause takes effect is not measured, only the one after it. The same
    // holds for the resume below.
    step();
    EXPECT_LT(step().both(), 1e-4f);
    source.unPause();
    step();
    EXPECT_GT(step().both(), 0.05f);
}

TEST_F(AudioSystemTest, SpatialSourceIsPannedTowardsItsSideAndQuieterFarAway) {
    te.make("ears").addComponent<AudioListener>();
    source.spatialBlend = 1.0f;
    source.setLoop(true);
    source.play();
    speaker.transform().setPosition({2.0f, 0.0f, 0.0f});
    step();
    const Loudness right = step();
    // Comparing the two channels with each other makes this a test of direction alone, whatever
    // the overall level is at this distance.
    EXPECT_GT(right.right, 2.0f * right.left);
    speaker.transform().setPosition({-2.0f, 0.0f, 0.0f});
    step();
    const Loudness left = step();
    EXPECT_GT(left.left, 2.0f * left.right);
    speaker.transform().setPosition({0.0f, 0.0f, -20.0f});
    step();
    // The two places are panned differently, so their louder channels need not be in the exact
    // ratio of the distances; hence a tolerance of half the expected value.
    EXPECT_NEAR(step().both() / right.both(), 0.1f, 0.05f);  // 1/20 against 1/2 of the full volume
}

TEST_F(AudioSystemTest, FlatSourceIgnoresWhereItIs) {
    te.make("ears").addComponent<AudioListener>();
    source.setLoop(true);
    source.play();
    // The spatial blend is left at its default. A spatial sound this far to one side would be
    // faint and lopsided, so equal and audible channels show that the position has no effect.
    speaker.transform().setPosition({50.0f, 0.0f, 0.0f});
    step();
    const Loudness l = step();
    EXPECT_NEAR(l.left, l.right, 0.01f);
    EXPECT_GT(l.both(), 0.05f);
}

TEST_F(AudioSystemTest, PoolLimitsVoicesAndWarnsOnce) {
    // Asks for 20 voices more than the pool holds. The surplus must be dropped without growing the
    // pool, and with one warning instead of 20.
    for (int i = 0; i < AudioSystem::kVoices + 20; ++i)
        source.playOneShot(clip);
    step();
    // A further frame gives a repeated warning the chance to show up in the count.
    step();
    EXPECT_EQ(system->voicesInUse(), AudioSystem::kVoices);
    EXPECT_EQ(Log::count("voices are busy"), 1);
}

}  // namespace
}  // namespace ww

namespace ww {
namespace {

TEST(AudioSystemDevice, SourcesKeepTheSameTimeWithTheDeviceThereIs) {
    // The null device in CI, a real one on a desktop, or the silent backend: the state is the same.
    test::TestEngine te;
    AudioSystem& system = startAudio(te.engine());
    AudioSource& source = te.make("speaker").addComponent<AudioSource>();
    source.setClip(tone(1.0f));
    source.play();
    // 59 of the clip's 60 frames, so the source is still playing; the single step below finishes
    // it.
    te.step(59);
    EXPECT_TRUE(source.isPlaying());
    // Without a device the source plays on by time alone and takes no voice.
    EXPECT_EQ(system.voicesInUse(), system.hasDevice() ? 1 : 0);
    te.step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(system.voicesInUse(), 0);
}

}  // namespace
}  // namespace ww

namespace ww {
namespace {

TEST(AudioSystemDeathTest, WithoutADeviceItLogsAndStaysSilentWhileSourcesKeepTime) {
    // OpenAL reads its driver list once per process, so this runs in a fresh child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The braces run in a child process, whose failed expectations would not reach this one, so
    // all results are folded into the exit code. The driver variable is set before audio starts,
    // as it is too late once the list has been read. The half second clip lasts 30 frames: still
    // playing after 29, ended one later.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            test::TestEngine te;
            AudioSystem& system = startAudio(te.engine());
            AudioSource& source = te.make("speaker").addComponent<AudioSource>();
            source.setClip(tone(0.5f));
            source.play();
            te.step(29);
            bool ok = !system.hasDevice() && Log::contains("no sound device") && source.isPlaying();
            te.step();
            ok = ok && !source.isPlaying() && system.voicesInUse() == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ww
