/*
 * Checks two rules of physics event delivery: a component hears no trigger or contact callback
 * before its onStart, and a visitor hears the triggers it overlaps in the order they were created.
 * Probe turns each callback into a string, so the tests read one log in order of arrival.
 * UnstartedListener brings a probe into the world at different moments, one of them inside another
 * component's trigger callback by way of Spawner, then steps and looks at the start of the log.
 * The ordering test uses the PhysicsTest fixture and compares the entire log.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ww;
using namespace ww::test;

namespace {

/// Writes "start" and each physics callback it hears, with the other object's name.
class Probe : public Component {
public:
    std::vector<std::string> events;

    void onStart() override { events.push_back("start"); }
    void onTriggerStay(Collider& other) override { events.push_back("stay " + other.sceneObject().name()); }
    void onTriggerExit(Collider& other) override { events.push_back("exit " + other.sceneObject().name()); }
    void onContact(const Contact& contact) override {
        events.push_back("contact " + contact.collider->sceneObject().name());
    }
};

enum class Spawn { InTriggerBetweenFrames, OnGroundBetweenFrames, InTriggerDuringAnEarlierStep };

struct SpawnCase {
    const char* name;
    Spawn when;
};

/// Two fixed steps a frame, the ground and a trigger at (0, 5, 0).
class UnstartedListener : public ::testing::TestWithParam<SpawnCase> {
protected:
    // With two fixed steps in a frame, an object spawned by a callback in the first can be met by
    // the second before the next frame begins.
    UnstartedListener() : te(2.0 / 60.0) {
        SceneObject& ground = te.make("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {100, 1, 100};
        SceneObject& zone = te.make("Zone");
        zone.transform().setPosition({0, 5, 0});
        auto& box = zone.addComponent<BoxCollider>();
        // The zone spans y from 3 to 7, so a sphere resting on the ground does not touch it.
        box.size = {4, 4, 4};
        box.isTrigger = true;
    }

    /// A sphere with a probe at `position`, falling when `dynamic`, else kinematic.
    Probe& spawnProbe(glm::vec3 position, bool dynamic) {
        SceneObject& o = te.make("Probe");
        o.transform().setPosition(position);
        o.addComponent<SphereCollider>().radius = 0.5f;
        o.addComponent<Rigidbody>().isKinematic = !dynamic;
        probe = &o.addComponent<Probe>();
        return *probe;
    }

    TestEngine te;
    // Stays null until spawnProbe runs, which for the mid-step case depends on the Spawner's
    // callback having fired.
    Probe* probe = nullptr;
};

/// Spawns a probe inside the trigger from its first trigger callback.
class Spawner : public Component {
public:
    std::function<void()> spawn;
    void onTriggerStay(Collider&) override {
        // The function is emptied before it is called, so later stay callbacks find nothing and
        // one probe is made.
        if (spawn)
            std::exchange(spawn, nullptr)();
    }
};

TEST_P(UnstartedListener, HearsNoPhysicsCallbackBeforeItsStart) {
    switch (GetParam().when) {
        case Spawn::InTriggerBetweenFrames:
            te.step();
            spawnProbe({0, 5, 0}, false);
            break;
        case Spawn::OnGroundBetweenFrames:
            te.step();
            // At 0.49 with a radius of 0.5 the sphere already sinks 0.01 into the ground, so it
            // can touch at once instead of after a fall.
            spawnProbe({0, 0.49f, 0}, true);
            break;
        case Spawn::InTriggerDuringAnEarlierStep: {
            SceneObject& bait = te.make("Bait");
            // The bait covers x from 0.8 to 1.2, inside the zone but 0.3 clear of the probe it
            // spawns, which reaches x = 0.5.
            bait.transform().setPosition({1, 5, 0});
            bait.addComponent<SphereCollider>().radius = 0.2f;
            bait.addComponent<Rigidbody>().isKinematic = true;
            bait.addComponent<Spawner>().spawn = [&] { spawnProbe({0, 5, 0}, false); };
            break;
        }
    }
    te.step(3);
    ASSERT_NE(probe, nullptr);
    // A log holding only "start" would say nothing about order, so at least one physics callback
    // must have arrived too.
    ASSERT_GE(probe->events.size(), 2u);
    EXPECT_EQ(probe->events.front(), "start");
    EXPECT_NE(probe->events[1], "start");
}

INSTANTIATE_TEST_SUITE_P(Physics, UnstartedListener,
                         ::testing::Values(SpawnCase{"InTriggerBetweenFrames", Spawn::InTriggerBetweenFrames},
                                           SpawnCase{"OnGroundBetweenFrames", Spawn::OnGroundBetweenFrames},
                                           SpawnCase{"InTriggerDuringAnEarlierStep",
                                                     Spawn::InTriggerDuringAnEarlierStep}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TriggerEventsComeInCreationOrderWhateverTheAddresses) {
    // Free the memory of colliders made first, so the triggers made after them are likely to land at
    // lower addresses than the ones made before.
    std::vector<SceneObject*> fillers;
    // The fillers stand at x = 20 to 29, well away from the visitor, so they add nothing to its
    // log.
    for (int i = 0; i < 4; ++i)
        fillers.push_back(&box("Filler", {20.0f + 3.0f * i, 5, 0}, {1, 1, 1}).sceneObject());
    std::vector<std::string> names;
    auto trigger = [&](int i) {
        names.push_back("T" + std::to_string(i));
        box(names.back(), {0, 5, 0}, {2, 2, 2}).isTrigger = true;
    };
    trigger(0);
    trigger(1);
    for (SceneObject* f : fillers)
        destroy(*f);
    // The step separates destroying the fillers from making T2 to T5, so a destruction that waits
    // for the frame's end is done by then.
    te.step();
    for (int i = 2; i < 6; ++i)
        trigger(i);

    SceneObject& visitor = te.make("Visitor");
    visitor.transform().setPosition({0, 5, 0});
    visitor.addComponent<SphereCollider>().radius = 0.3f;
    visitor.addComponent<Rigidbody>().isKinematic = true;
    auto& log = visitor.addComponent<Probe>();
    te.step();  // starts, then one step inside
    // The triggers span y from 4 to 6, so this jump leaves all six at once.
    visitor.transform().setPosition({0, 50, 0});
    te.step();

    std::vector<std::string> expected{"start"};
    for (auto& n : names)
        expected.push_back("stay " + n);
    for (auto& n : names)
        expected.push_back("exit " + n);
    // Comparing whole logs also rejects repeated or extra events: one start, six stays and six
    // exits are expected.
    EXPECT_EQ(log.events, expected);
}

}  // namespace
