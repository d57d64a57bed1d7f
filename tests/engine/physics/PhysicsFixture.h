#pragma once

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TestEngine.h"

namespace ww::test {

/// Counts the physics callbacks its object receives.
class PhysicsRecorder : public Component {
public:
    int stays = 0;
    int exits = 0;
    std::vector<Contact> contacts;
    Collider* lastOther = nullptr;

    void onTriggerStay(Collider& other) override {
        ++stays;
        lastOther = &other;
    }
    void onTriggerExit(Collider& other) override {
        ++exits;
        lastOther = &other;
    }
    void onContact(const Contact& contact) override { contacts.push_back(contact); }
};

/// A headless engine at 60 frames a second with a flat ground whose top is at y = 0.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        SceneObject& ground = te.make("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {100, 1, 100};
    }

    PhysicsWorld& world() { return te.scene().service<PhysicsWorld>(); }

    /// A box collider of `size` at `position`.
    BoxCollider& box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        SceneObject& o = te.make(name);
        o.transform().setPosition(position);
        o.setLayer(layer);
        auto& c = o.addComponent<BoxCollider>();
        c.size = size;
        return c;
    }

    TestEngine te;
};

}  // namespace ww::test
