#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/TestEngine.h"

namespace ww::test {

/// One kind of component the engine keeps a live list of: how to add one to an object and how many the
/// engine's list holds.
struct LiveKind {
    const char* name;
    std::function<void(SceneObject&)> add;
    std::function<size_t(Engine&)> count;
};

/// Two engines alive in one process each list only their own components, and the first is current and
/// whole again once the second is gone.
inline void expectListsPerEngine(const LiveKind& kind) {
    TestEngine first;
    kind.add(first.make("A"));
    {
        TestEngine second;
        kind.add(second.make("B"));
        kind.add(second.make("C"));
        EXPECT_EQ(kind.count(second.engine()), 2u);
        EXPECT_EQ(kind.count(first.engine()), 1u);
        EXPECT_EQ(&Engine::current(), &second.engine());
    }
    EXPECT_EQ(&Engine::current(), &first.engine());
    EXPECT_EQ(kind.count(first.engine()), 1u);
    first.step(2);
}

/// A scene torn down in the middle of a frame (a load carried out from an update) leaves no entry behind.
inline void expectNoEntryAfterMidFrameTeardown(const LiveKind& kind) {
    struct Unloader : Component {
        void onUpdate() override { Engine::of(*this).scenes().loadNow("Empty"); }
    };
    TestEngine world;
    world.engine().scenes().add("Full", [&](Scene& s) {
        for (int i = 0; i < 3; ++i)
            kind.add(s.createObject("part"));
        s.createObject("unloader").addComponent<Unloader>();
    });
    world.engine().scenes().add("Empty", [](Scene&) {});
    world.engine().scenes().loadNow("Full");
    EXPECT_EQ(kind.count(world.engine()), 3u);
    world.step(2);
    EXPECT_EQ(kind.count(world.engine()), 0u);
}

/// The test name of a LiveKind case.
inline std::string liveKindName(const ::testing::TestParamInfo<LiveKind>& info) {
    return info.param.name;
}

}  // namespace ww::test
