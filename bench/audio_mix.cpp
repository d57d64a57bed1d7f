// What audio costs a frame: the audio system mirroring many sources onto the device (loopback, so the
// mixing is measured too), and rendering the synth's clips at start-up.

#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Presets.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

/// One frame with `range(0)` looping 3D sources spread around the listener, half of them playing a
/// one-shot too; the frame's 800 sample frames are mixed as a device would.
void BM_AudioFrame(benchmark::State& state) {
    ww::test::TestEngine te;
    ww::AudioSystem& audio = ww::startAudio(te.engine(), {true, 48000});
    if (!audio.hasDevice()) {
        state.SkipWithError("OpenAL loopback rendering is not available");
        return;
    }
    ww::AudioClipPtr loop = ww::synth::preset("footstepWalk");
    ww::AudioClipPtr shot = ww::synth::preset("machineGunShot");
    const int sources = int(state.range(0));
    for (int i = 0; i < sources; ++i) {
        ww::SceneObject& o = te.make("source");
        o.transform().setPosition({float(i % 10) * 3.0f - 15.0f, 0.0f, float(i / 10) * 3.0f - 15.0f});
        auto& s = o.addComponent<ww::AudioSource>();
        s.spatialBlend = 1.0f;
        s.setClip(loop);
        s.setLoop(true);
        s.play();
        if (i % 2)
            s.playOneShot(shot);
    }
    for (auto _ : state) {
        te.step();
        benchmark::DoNotOptimize(audio.renderLoopback(800));
    }
    state.counters["voices"] = audio.voicesInUse();
}
BENCHMARK(BM_AudioFrame)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_SynthRender(benchmark::State& state, ww::synth::Recipe (*recipe)()) {
    const ww::synth::Recipe r = recipe();
    for (auto _ : state)
        benchmark::DoNotOptimize(ww::synth::render(r));
    state.counters["clip_s"] = r.length;
}
BENCHMARK_CAPTURE(BM_SynthRender, gunshot, ww::synth::gunshot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthRender, forestAmbience, ww::synth::forestAmbience)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthRender, menuMusic, ww::synth::menuMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
