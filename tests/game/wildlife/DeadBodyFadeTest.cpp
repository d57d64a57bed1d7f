/*
 * Checks that a dead body lies unchanged, fades on its own copy of the material and is then
 * removed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/wildlife/DeadBodyFade.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

TEST(DeadBodyFade, LiesThenFadesOverItsLastSecondsOnItsOwnMaterialsThenGoes) {
    test::TestEngine te;
    auto shared = Material::makeLit();
    SceneObject& body = te.make("Body");
    auto& part = te.make("Leg", &body).addComponent<MeshRenderer>(nullptr, shared);
    auto& fade = body.addComponent<DeadBodyFade>();
    fade.lifetime = 3.0f;
    fade.fadeTime = 1.0f;
    Ref<SceneObject> alive = body;
    // Fading starts at lifetime - fadeTime = 3 - 1 = 2 s, so nothing may have changed at 1.9 s.
    te.stepSeconds(1.9);
    EXPECT_EQ(part.material, shared);
    EXPECT_FLOAT_EQ(part.material->color.a, 1.0f);
    te.stepSeconds(0.6);
    ASSERT_NE(part.material, shared) << "the living animals' material stays as it was";
    EXPECT_TRUE(part.material->transparent);
    // At 2.5 s half of the 1 s fade has passed, hence 0.5.
    EXPECT_NEAR(part.material->color.a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(shared->color.a, 1.0f);
    te.stepSeconds(0.55);
    EXPECT_FALSE(alive);
}

}  // namespace
