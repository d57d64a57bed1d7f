#include "game/content/MenuClearing.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/procgen/QuadrupedRig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

// When the menu opens, the whole stag stands in the open strip left of the forest cards (which start some
// 450 px from the left at 1280x720), between the title and the bottom buttons, seen side on.
TEST(MenuClearing, StagGrazesInFullViewSideOnWhenTheMenuOpens) {
    ww::test::TestEngine world;
    ww::Camera& camera = buildMenuClearing(world.scene());
    ww::SceneObject* stag = world.scene().find("Stag");
    ASSERT_NE(stag, nullptr);
    for (const std::string& joint : ww::QuadrupedRig::jointPaths()) {
        const glm::vec3 p = camera.worldToScreenPoint(stag->findChild(joint)->transform().position());
        EXPECT_GT(p.z, 0.0f) << joint;
        EXPECT_GT(p.x, 40.0f) << joint;
        EXPECT_LT(p.x, 440.0f) << joint;
        EXPECT_GT(p.y, 190.0f) << joint;
        EXPECT_LT(p.y, 600.0f) << joint;
    }
    const glm::vec3 facing = stag->transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 toStag = glm::normalize(stag->transform().position() - camera.transform().position());
    EXPECT_LT(std::abs(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)),
                                glm::normalize(glm::vec2(toStag.x, toStag.z)))),
              0.5f);
}

}  // namespace
