/*
 * Checks that the lists of enabled audio sources and of audio listeners are kept per engine and
 * lose their entries when a scene is torn down in mid frame. Each kind supplies a way to add the
 * component and a way to count its list; shared checks do the rest.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/LiveListCheck.h"

using namespace ww;
using namespace ww::test;

namespace {

class AudioLists : public ::testing::TestWithParam<LiveKind> {};

TEST_P(AudioLists, TwoEnginesInOneProcessEachListTheirOwn) {
    expectListsPerEngine(GetParam());
}

TEST_P(AudioLists, SceneTornDownMidFrameLeavesNoEntry) {
    expectNoEntryAfterMidFrameTeardown(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    LiveLists, AudioLists,
    ::testing::Values(LiveKind{"AudioSource", [](SceneObject& o) { o.addComponent<AudioSource>(); },
                               [](Engine& e) { return AudioSource::enabledSources(e).size(); }},
                      LiveKind{"AudioListener", [](SceneObject& o) { o.addComponent<AudioListener>(); },
                               [](Engine& e) { return AudioListener::all(e).size(); }}),
    liveKindName);

}  // namespace
