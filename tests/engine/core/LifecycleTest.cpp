/*
 * Pins down the order in which components get their callbacks by logging each one as text and
 * comparing whole sequences. Recorders and a phase-logging system append to one shared list, and
 * take() empties it, so each comparison covers what happened since the last. The tests step the
 * world frame by frame while enabling, deactivating or destroying objects, often from inside
 * another component's update, to show which effects come at once and which wait for the end of the
 * frame or the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// Shared by all recorders in the process, so the events of different objects fall into one true
// sequence.
std::vector<std::string> g_events;

/// Writes every callback it gets as "name:callback"; runs an optional action in its update.
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : m_name(std::move(name)) {}
    std::function<void()> onUpdateAction;

    void onCreate() override { log("create"); }
    void onEnable() override { log("enable"); }
    void onDisable() override { log("disable"); }
    void onStart() override { log("start"); }
    void onUpdate() override {
        log("update");
        // The action is taken out of the member before it is called, so it runs in one update
        // only. It follows the log line, so whatever it causes appears after this component's own
        // "update".
        if (onUpdateAction)
            std::exchange(onUpdateAction, nullptr)();
    }
    void onLateUpdate() override { log("late"); }
    void onDestroy() override { log("destroy"); }

private:
    void log(const char* what) { g_events.push_back(m_name + ":" + what); }
    std::string m_name;
};

class Lifecycle : public ::testing::Test {
protected:
    // The list outlives each test, so anything written after the previous test's last take() must
    // be dropped here.
    void SetUp() override { g_events.clear(); }
    std::vector<std::string> take() { return std::exchange(g_events, {}); }
    test::TestEngine world;
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, CallbacksRunInDocumentedOrder) {
    world.make("a").addComponent<Recorder>("a");
    // Both run inside addComponent, before any frame; start waits for the first step and does not
    // come again in the second.
    EXPECT_EQ(take(), (Events{"a:create", "a:enable"}));
    world.step();
    EXPECT_EQ(take(), (Events{"a:start", "a:update", "a:late"}));
    world.step();
    EXPECT_EQ(take(), (Events{"a:update", "a:late"}));
}

/// Writes the frame phases that come between the component callbacks.
class PhaseRecorder : public EngineSystem {
public:
    // Notes three phases and ignores the others, so the expected sequences stay short.
    void runPhase(FramePhase phase) override {
        if (phase == FramePhase::Physics)
            g_events.push_back("physics");
        else if (phase == FramePhase::Navigation)
            g_events.push_back("navigation");
        else if (phase == FramePhase::Animation)
            g_events.push_back("animation");
    }
};

TEST_F(Lifecycle, FrameStartsBeforePhysicsAndLateUpdatesAfterCrowdAndAnimation) {
    world.engine().addSystem<PhaseRecorder>();
    world.make("a").addComponent<Recorder>("a");
    take();
    world.step();
    EXPECT_EQ(take(), (Events{"a:start", "physics", "a:update", "navigation", "animation", "a:late"}));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrder) {
    world.make("b").addComponent<Recorder>("b");
    world.make("a").addComponent<Recorder>("a");
    world.step();
    take();
    world.step();
    // Creation order counts, not the name, and every update is done before the first late update.
    EXPECT_EQ(take(), (Events{"b:update", "a:update", "b:late", "a:late"}));
}

TEST_F(Lifecycle, DestroyingComponentsLeavesTheOthersUpdatingInCreationOrder) {
    std::vector<Recorder*> all;
    for (const char* name : {"a", "b", "c", "d", "e"})
        all.push_back(&world.make(name).addComponent<Recorder>(name));
    // Destruction waits for the end of the frame, so b and d go in the first step and c in the
    // second. The events of these frames are thrown away and the third is compared.
    destroy(*all[1]);
    destroy(*all[3]);
    world.step();
    world.make("f").addComponent<Recorder>("f");
    destroy(*all[2]);  // after the list was compacted and renumbered
    world.step();
    take();
    world.step();
    EXPECT_EQ(take(), (Events{"a:update", "e:update", "f:update", "a:late", "e:late", "f:late"}));
}

#ifndef NDEBUG
TEST(RefDeathTest, DereferencingANullRefAsserts) {
    Ref<Recorder> none;
    EXPECT_DEATH((void)*none, "null or destroyed");
}
#endif

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    SceneObject& o = world.make("a");
    {
        // The batch holds callbacks back until the closing brace. Without it addComponent would
        // enable the recorder at once, before setEnabled(false) could act.
        Engine::BuildBatch batch(world.engine());
        o.addComponent<Recorder>("a").setEnabled(false);
    }
    world.step();
    EXPECT_EQ(take(), (Events{"a:create"}));
    o.getComponent<Recorder>()->setEnabled(true);
    world.step();
    EXPECT_EQ(take(), (Events{"a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(Lifecycle, BuildBatchDefersCreateUntilHierarchyIsComplete) {
    // Made with new so that the test can end the batch at a chosen point, between the two checks.
    Engine::BuildBatch* batch = new Engine::BuildBatch(world.engine());
    SceneObject& root = world.make("root");
    root.addComponent<Recorder>("root");
    world.make("child", &root).addComponent<Recorder>("child");
    EXPECT_TRUE(take().empty());
    delete batch;
    // The parent comes first, and each component is both created and enabled before the next one
    // has its turn.
    EXPECT_EQ(take(), (Events{"root:create", "root:enable", "child:create", "child:enable"}));
}

TEST_F(Lifecycle, DeactivatingFromAnotherUpdateDisablesAtOnceAndSkipsItsUpdate) {
    auto& first = world.make("first").addComponent<Recorder>("first");
    SceneObject& victim = world.make("victim");
    victim.addComponent<Recorder>("victim");
    world.step();
    take();
    // The first recorder was created earlier and so updates earlier; the victim is switched off
    // before its own turn comes and gets neither update nor late update in this frame.
    first.onUpdateAction = [&] { victim.setActive(false); };
    world.step();
    EXPECT_EQ(take(), (Events{"first:update", "victim:disable", "first:late"}));
    first.onUpdateAction = [&] { victim.setActive(true); };
    world.step();
    // The victim has been started before, so after being switched on again it still gets its
    // update in the same frame, with no second start.
    EXPECT_EQ(take(),
              (Events{"first:update", "victim:enable", "victim:update", "first:late", "victim:late"}));
}

TEST_F(Lifecycle, DestroyFromAnotherUpdateStopsCallsAndDestroysAtFrameEnd) {
    auto& first = world.make("first").addComponent<Recorder>("first");
    SceneObject& victim = world.make("victim");
    victim.addComponent<Recorder>("victim");
    world.make("child", &victim).addComponent<Recorder>("child");
    Ref<SceneObject> handle(victim);
    world.step();
    take();
    first.onUpdateAction = [&] { destroy(victim); };
    world.step();
    // The victim and its child get no update or late update after the request, but they are
    // disabled and destroyed only after the frame's late updates, parent before child.
    EXPECT_EQ(take(), (Events{"first:update", "first:late", "victim:disable", "victim:destroy",
                              "child:disable", "child:destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.scene().objects().size(), 1u);
}

TEST_F(Lifecycle, ObjectActivatedDuringUpdateStartsNextFrame) {
    auto& first = world.make("first").addComponent<Recorder>("first");
    SceneObject& later = world.make("later");
    // Switched off before the component is added, so the recorder has been neither enabled nor
    // started when the first frame passes.
    later.setActive(false);
    later.addComponent<Recorder>("later");
    world.step();
    take();
    first.onUpdateAction = [&] { later.setActive(true); };
    world.step();
    // The starts of this frame were over when the object was switched on, so it is enabled at once
    // but has to wait for its start and first update.
    EXPECT_EQ(take(), (Events{"first:update", "later:enable", "first:late"}));
    world.step();
    EXPECT_EQ(take(), (Events{"later:start", "first:update", "later:update", "first:late", "later:late"}));
}

TEST_F(Lifecycle, DestroyedComponentRefReadsNullAfterFrame) {
    auto& c = world.make("a").addComponent<Recorder>("a");
    Ref<Recorder> ref(c);
    destroy(c);
    EXPECT_TRUE(ref);  // still there until the frame ends
    world.step();
    EXPECT_FALSE(ref);
    // Destroying a component leaves its object in the scene.
    EXPECT_EQ(world.scene().objects().front()->getComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, DestroyingInsideOnDestroyIsCarriedOutTheSameFrame) {
    SceneObject& a = world.make("a");
    SceneObject& b = world.make("b");
    struct Chain : Component {
        SceneObject* next = nullptr;
        void onDestroy() override {
            // This request is made while the frame's destructions are already being carried out.
            if (next)
                destroy(*next);
        }
    };
    a.addComponent<Chain>().next = &b;
    Ref<SceneObject> rb(b);
    destroy(a);
    world.step();
    // One step has passed. If the nested request waited for the next frame, b would still be alive
    // here.
    EXPECT_FALSE(rb);
    EXPECT_TRUE(world.scene().objects().empty());
}

}  // namespace
