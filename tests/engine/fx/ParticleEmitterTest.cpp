/*
 * Runs particle emitters and decals through whole engine steps and checks counts, positions and
 * which objects survive. The emitter's settings are plain fields, so a test sets them before the
 * step or activation that should use them. A Ref turns false once its object is gone, which is how
 * the tests see a removal.
 */
#include <gtest/gtest.h>

#include "engine/fx/Decal.h"
#include "engine/fx/Decals.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "tests/support/TestEngine.h"

using namespace ww;
using namespace ww::test;

namespace {

TEST(ParticleEmitter, BurstLivesItsLifetimeThenTheEmitterGoes) {
    TestEngine te;
    SceneObject& sparks = te.make("Sparks");
    // Inactive during the set-up, so that the burst fired on enabling uses the values set below.
    sparks.setActive(false);
    auto& emitter = sparks.addComponent<ParticleEmitter>();
    emitter.burst = 20;
    emitter.particleLife = {0.5f, 0.5f};
    emitter.destroyWhenDone = true;
    sparks.setActive(true);
    sparks.setActive(false);
    sparks.setActive(true);  // a second burst on enabling again
    Ref<SceneObject> alive = sparks;
    te.step(1);
    EXPECT_EQ(emitter.aliveCount(), 40u);
    EXPECT_EQ(sparks.getComponent<InstancedMeshRenderer>()->instances().size(), 40u);
    // At 0.6 s both bursts have outlived their 0.5 s. The object is destroyed, so only the Ref may
    // be used from here on.
    te.stepSeconds(0.6);
    EXPECT_FALSE(alive);
}

TEST(ParticleEmitter, GravityAndDragShapeTheFlight) {
    TestEngine te;
    SceneObject& dust = te.make("Dust");
    auto& emitter = dust.addComponent<ParticleEmitter>();
    emitter.burst = 0;
    emitter.speed = {0.0f, 0.0f};
    emitter.gravity = 10.0f;
    emitter.particleLife = {5.0f, 5.0f};
    emitter.emit(1);
    te.stepSeconds(0.5);
    // A fall from rest covers g * t * t / 2 = 10 * 0.25 / 2 = 1.25; the tolerance leaves room for
    // integrating in steps.
    EXPECT_NEAR(emitter.particlePosition(0).y, -0.5f * 10.0f * 0.25f, 0.1f);

    emitter.gravity = 0.0f;
    emitter.drag = 1000.0f;  // stops at once
    const float y = emitter.particlePosition(0).y;
    te.step(10);
    EXPECT_NEAR(emitter.particlePosition(0).y, y, 1e-4f);
}

TEST(ParticleEmitter, RateEmitsForItsDuration) {
    TestEngine te;
    SceneObject& smoke = te.make("Smoke");
    auto& emitter = smoke.addComponent<ParticleEmitter>();
    emitter.burst = 0;
    emitter.rate = 100.0f;
    emitter.duration = 0.5f;
    emitter.particleLife = {10.0f, 10.0f};
    te.stepSeconds(1.0);
    // 100 per second for 0.5 s makes 50, although a full second runs. With a life of 10 s none has
    // died yet.
    EXPECT_NEAR(double(emitter.aliveCount()), 50.0, 2.0);
}

TEST(Decals, OldestGoFirstBeyondTheLimit) {
    TestEngine te;
    te.scene().service<Decals>().limit = 3;
    std::vector<Ref<SceneObject>> marks;
    for (int i = 0; i < 5; ++i) {
        SceneObject& mark = te.make("Mark" + std::to_string(i));
        mark.addComponent<Decal>();
        marks.emplace_back(mark);
    }
    // Five marks against a limit of 3 means the first two made must go.
    te.step(1);
    EXPECT_FALSE(marks[0]);
    EXPECT_FALSE(marks[1]);
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(marks[i]) << i;
    EXPECT_EQ(te.scene().service<Decals>().count(), 3u);
}

}  // namespace
