#include "engine/procgen/QuadrupedRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestEngine.h"

namespace {

using ww::AnimationClip;
using ww::SceneObject;

/// Animals of very different build, as the hunt will make them.
struct Kind {
    const char* name;
    ww::QuadrupedShape shape;
};

std::vector<Kind> kinds() {
    ww::QuadrupedShape deer;
    deer.tines = 4;
    ww::QuadrupedShape fawn;
    fawn.shoulderHeight = 0.62f;
    fawn.bodyLength = 0.8f;
    fawn.bodyDepth = 0.32f;
    fawn.bodyWidth = 0.24f;
    fawn.neckLength = 0.36f;
    fawn.headLength = 0.3f;
    fawn.headThickness = 0.14f;
    fawn.legThickness = 0.04f;
    ww::QuadrupedShape boar;  // short legs, barely a neck, a long snout
    boar.shoulderHeight = 0.85f;
    boar.bodyLength = 1.3f;
    boar.bodyDepth = 0.6f;
    boar.bodyWidth = 0.5f;
    boar.neckLength = 0.22f;
    boar.neckAngle = 10.0f;
    boar.neckThickness = 0.22f;
    boar.headLength = 0.5f;
    boar.headDroop = 25.0f;
    boar.legThickness = 0.07f;
    boar.tuskLength = 0.12f;
    boar.snout = true;
    ww::QuadrupedShape wolf;
    wolf.shoulderHeight = 0.8f;
    wolf.bodyLength = 1.1f;
    wolf.bodyDepth = 0.4f;
    wolf.bodyWidth = 0.3f;
    wolf.neckLength = 0.32f;
    wolf.neckAngle = 35.0f;
    wolf.headLength = 0.36f;
    wolf.headDroop = 10.0f;
    wolf.hooves = false;
    wolf.tailLength = 0.42f;
    return {{"Deer", deer}, {"Fawn", fawn}, {"Boar", boar}, {"Wolf", wolf}};
}

/// Puts the parts under `root` in `clip`'s pose at `time`.
void pose(SceneObject& root, const AnimationClip& clip, float time) {
    for (const ww::AnimationTrack& track : clip.tracks()) {
        SceneObject* part = root.findChild(track.path);
        ASSERT_NE(part, nullptr) << track.path;
        if (!track.position.empty())
            part->transform().setLocalPosition(AnimationClip::sample(track.position, time));
        if (!track.rotation.empty())
            part->transform().setLocalRotation(AnimationClip::sample(track.rotation, time));
    }
}

/// The index of `part` among the joints of the one renderer that draws the animal (on its root).
size_t jointOf(const SceneObject& part) {
    const SceneObject* root = &part;
    while (root->parent())
        root = root->parent();
    const auto& joints = root->getComponent<ww::MeshRenderer>()->joints;
    const auto at =
        std::find_if(joints.begin(), joints.end(), [&](const auto& joint) { return joint.get() == &part; });
    EXPECT_NE(at, joints.end()) << part.name() << " is no joint of the animal's renderer";
    return size_t(at - joints.begin());
}

/// The vertices of `mesh` that move with joint `joint`, in its space.
std::vector<glm::vec3> partOf(const ww::Mesh& mesh, size_t joint) {
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        if (size_t(mesh.joints[i]) == joint)
            out.push_back(mesh.vertices[i].position);
    return out;
}

/// The box round the vertices of `mesh` that move with joint `joint` (empty when it has none).
ww::Bounds partBox(const ww::Mesh& mesh, size_t joint) {
    ww::Bounds box;
    for (glm::vec3 p : partOf(mesh, joint))
        box.grow(p);
    return box;
}

/// The lowest point of a part as the animal's renderer draws it, in world space.
glm::vec3 lowest(const SceneObject& part) {
    const SceneObject* root = &part;
    while (root->parent())
        root = root->parent();
    const glm::mat4 m = part.transform().localToWorldMatrix();
    glm::vec3 best(0.0f, 1e9f, 0.0f);
    for (glm::vec3 v : partOf(*root->getComponent<ww::MeshRenderer>()->mesh, jointOf(part))) {
        const glm::vec3 p(m * glm::vec4(v, 1.0f));
        if (p.y < best.y)
            best = p;
    }
    return best;
}

class QuadrupedRigTest : public testing::TestWithParam<Kind> {
protected:
    ww::test::TestEngine world;
    ww::QuadrupedRig rig{GetParam().shape};
    SceneObject& root = rig.build(world.scene());
};

TEST_P(QuadrupedRigTest, EveryClipKeysEveryJointOfTheRigAndNothingElse) {
    const std::set<std::string> joints(ww::QuadrupedRig::jointPaths().begin(),
                                       ww::QuadrupedRig::jointPaths().end());
    for (const std::string& path : joints)
        EXPECT_NE(root.findChild(path), nullptr) << path;
    const auto clips = rig.clips().all();
    ASSERT_EQ(clips.size(), 7u);
    for (const auto& clip : clips) {
        std::set<std::string> keyed;
        for (const ww::AnimationTrack& track : clip->tracks())
            if (!track.rotation.empty())
                keyed.insert(track.path);
        EXPECT_EQ(keyed, joints) << clip->name();
    }
}

TEST_P(QuadrupedRigTest, StandsOnItsFeetAndGrazesWithItsNoseInTheGrass) {
    SceneObject& head = *root.findChild("Body/Neck/Head");
    for (const char* shin : {"Body/LegFL/ShinFL", "Body/LegBR/ShinBR"})
        EXPECT_NEAR(lowest(*root.findChild(shin)).y, 0.0f, 0.02f) << shin;
    EXPECT_GT(lowest(head).y, 0.5f * rig.shape().shoulderHeight);
    pose(root, *rig.clips().idle, 0.0f);  // the idle starts grazing
    EXPECT_LT(lowest(head).y, 0.12f);
    EXPECT_GT(lowest(head).y, -0.05f);
    if (SceneObject* antlers = root.findChild("Body/Neck/Head/Antlers")) {
        EXPECT_GT(lowest(*antlers).y, 0.0f);  // swept back, clear of the ground
    }
}

TEST_P(QuadrupedRigTest, TurnStepsOnTheSpotInDiagonalPairs) {
    const AnimationClip& turn = *rig.clips().turn;
    for (float phase : {0.25f, 0.75f}) {
        pose(root, turn, turn.length() * phase);
        const bool firstPair = phase < 0.5f;  // front left and back right lift first
        for (const char* shin :
             {"Body/LegFL/ShinFL", "Body/LegBR/ShinBR", "Body/LegFR/ShinFR", "Body/LegBL/ShinBL"}) {
            const bool inFirstPair = std::string(shin).find("FL") != std::string::npos ||
                                     std::string(shin).find("BR") != std::string::npos;
            const float y = lowest(*root.findChild(shin)).y;
            if (inFirstPair == firstPair)
                EXPECT_GT(y, 0.05f * rig.shape().shoulderHeight) << shin << " at " << phase;
            else
                EXPECT_NEAR(y, 0.0f, 0.03f) << shin << " at " << phase;
        }
    }
}

// A foot on the ground moves back at the gait's speed, so the animal's feet do not slide when the clip
// plays at speed 1 and the animal moves at that speed.
struct GaitCase {
    const char* clip;
    float strike;  // when the front left foot comes down, as a fraction of the cycle
};

// From afar a part is drawn plainer, and plainer again farther off, but about as big (fewer facets round a
// tube cannot keep its outline on every axis, but none shrinks or swells by more than a fifth as the animal
// walks off), and the ears, tail and antlers cast their shadows with the head's or the body's rather than
// apart.
TEST_P(QuadrupedRigTest, PlainerFromAfarButAsBigAndSmallPartsCastWithTheirJoint) {
    // One renderer draws the whole animal, every part by its joint.
    const auto renderers = root.getComponentsInChildren<ww::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    const ww::MeshRenderer& drawn = *renderers[0];
    ASSERT_EQ(&drawn.sceneObject(), &root);
    ASSERT_EQ(drawn.lods.size(), 2u);
    ASSERT_NE(drawn.shadowMesh, nullptr);
    EXPECT_TRUE(drawn.castShadows);
    EXPECT_LT(drawn.lods[0].distance, drawn.lods[1].distance);
    const ww::Mesh &near = *drawn.mesh, &plain = *drawn.lods[0].mesh, &plainest = *drawn.lods[1].mesh;
    const ww::Mesh& shadow = *drawn.shadowMesh;
    for (const ww::Mesh* m : {&near, &plain, &plainest, &shadow})
        ASSERT_EQ(m->joints.size(), m->vertices.size());
    EXPECT_LT(plain.indices.size(), near.indices.size());
    EXPECT_LT(plainest.indices.size(), plain.indices.size());
    ASSERT_GE(drawn.joints.size(), ww::QuadrupedRig::jointPaths().size());
    for (size_t j = 0; j < drawn.joints.size(); ++j) {
        const std::string name = drawn.joints[j]->name();
        EXPECT_LE(partOf(plain, j).size(), partOf(near, j).size()) << name;
        EXPECT_LE(partOf(plainest, j).size(), partOf(plain, j).size()) << name;
        const ww::Bounds nearBox = partBox(near, j);
        const glm::vec3 nearSize = nearBox.max - nearBox.min;
        for (const ww::Mesh* far : {&plain, &plainest}) {
            const ww::Bounds farBox = partBox(*far, j);
            const glm::vec3 farSize = farBox.max - farBox.min;
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(farSize[axis], nearSize[axis], 0.2f * nearSize[axis] + 0.005f)
                    << name << " axis " << axis << (far == &plain ? " plain" : " plainest");
        }
        const bool small = name == "EarL" || name == "EarR" || name == "Tail" || name == "Antlers";
        EXPECT_EQ(partOf(shadow, j).empty(), small) << name;
    }
    const SceneObject& head = *root.findChild("Body/Neck/Head");
    const size_t headJoint = jointOf(head);
    const auto top = [&](const SceneObject& part) {
        return part.transform().localPosition().y + partBox(near, jointOf(part)).max.y;
    };
    float highest = std::max(partBox(near, headJoint).max.y, top(*root.findChild("Body/Neck/Head/EarR")));
    if (const SceneObject* antlers = root.findChild("Body/Neck/Head/Antlers"))
        highest = std::max(highest, top(*antlers));
    EXPECT_NEAR(partBox(shadow, headJoint).max.y, highest, 0.01f)
        << "the head's shadow reaches its ears and antlers (in their plainest outline)";
}

// Every drawn version shares its corners between faces, fewer vertices than faces, and lights each face by
// its last corner, which carries that face's own normal.
TEST_P(QuadrupedRigTest, DrawnVersionsShareCornersAndLightEachFaceByItsLast) {
    const ww::MeshRenderer& drawn = *root.getComponent<ww::MeshRenderer>();
    ASSERT_TRUE(drawn.material->flatFacets);
    std::vector<const ww::Mesh*> versions = {drawn.mesh.get()};
    for (const ww::MeshRenderer::Lod& lod : drawn.lods)
        versions.push_back(lod.mesh.get());
    for (size_t v = 0; v < versions.size(); ++v) {
        const ww::Mesh& m = *versions[v];
        EXPECT_LT(m.vertices.size(), m.indices.size() / 3) << "version " << v;
        int astray = 0;
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                            c = m.vertices[m.indices[t + 2]].position;
            const glm::vec3 facing = glm::cross(b - a, c - a);
            if (glm::length(facing) < 1e-10f)
                continue;
            // A facet of four corners is lit as the plane through its diagonals, a little off each of its
            // triangles where the tube twists; a neighbouring facet's normal is 45 degrees or more off.
            if (glm::dot(glm::normalize(facing), m.vertices[m.indices[t + 2]].normal) < 0.75f)
                ++astray;
        }
        EXPECT_EQ(astray, 0) << "faces of version " << v << " lit by a normal not their own";
    }
}

/// `mesh`'s triangles where the animal's joints stand now.
std::vector<std::array<glm::vec3, 3>> placed(const ww::Mesh& mesh, const ww::MeshRenderer& drawn) {
    std::vector<std::array<glm::vec3, 3>> out;
    const auto at = [&](uint32_t i) {
        const glm::mat4 m = drawn.joints[size_t(mesh.joints[i])]->transform().localToWorldMatrix();
        return glm::vec3(m * glm::vec4(mesh.vertices[i].position, 1.0f));
    };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        out.push_back({at(mesh.indices[t]), at(mesh.indices[t + 1]), at(mesh.indices[t + 2])});
    return out;
}

/// Whether a ray from `from` along `dir` meets any of `surface`'s triangles (one it starts on too).
bool meets(const std::vector<std::array<glm::vec3, 3>>& surface, glm::vec3 from, glm::vec3 dir) {
    for (const auto& [a, b, c] : surface) {
        // Moeller-Trumbore.
        const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12f)
            continue;
        const glm::vec3 s = from - a, q = glm::cross(s, e1);
        const float u = glm::dot(s, p) / det, v = glm::dot(dir, q) / det;
        if (u >= -1e-4f && v >= -1e-4f && u + v <= 1.0001f && glm::dot(e2, q) / det >= -1e-5f)
            return true;
    }
    return false;
}

// The shadow is cast from a plainer outline, but one that stays inside the animal as every version draws
// it: a caster's corner standing out of the coat would throw a shadow onto the flank in sunlight. A corner
// inside (or on) the surface has a face of it both ways along the caster's face there; one standing out
// has nothing on its outer side.
TEST_P(QuadrupedRigTest, ShadowOutlineStaysInsideEveryDrawnVersion) {
    const ww::MeshRenderer& drawn = *root.getComponent<ww::MeshRenderer>();
    const ww::Mesh& shadow = *drawn.shadowMesh;
    std::vector<const ww::Mesh*> versions = {drawn.mesh.get()};
    for (const ww::MeshRenderer::Lod& lod : drawn.lods)
        versions.push_back(lod.mesh.get());
    for (size_t v = 0; v < versions.size(); ++v) {
        const auto surface = placed(*versions[v], drawn);
        int outside = 0;
        for (size_t i = 0; i < shadow.vertices.size(); ++i) {
            const glm::mat4 m = drawn.joints[size_t(shadow.joints[i])]->transform().localToWorldMatrix();
            const glm::vec3 p(m * glm::vec4(shadow.vertices[i].position, 1.0f));
            const glm::vec3 n = glm::normalize(glm::mat3(m) * shadow.vertices[i].normal);
            if (!meets(surface, p, n) || !meets(surface, p, -n))
                ++outside;
        }
        EXPECT_EQ(outside, 0) << "of " << shadow.vertices.size() << " shadow corners stand out of version "
                              << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, QuadrupedRigTest, testing::ValuesIn(kinds()),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

TEST(QuadrupedIdle, AShapeThatDoesNotGrazeSniffsWithItsNoseClearOfTheGround) {
    ww::test::TestEngine world;
    ww::QuadrupedShape wolf = kinds().back().shape;
    wolf.grazes = false;
    const ww::QuadrupedRig rig(wolf);
    SceneObject& root = rig.build(world.scene());
    SceneObject& head = *root.findChild("Body/Neck/Head");
    const AnimationClip& idle = *rig.clips().idle;
    float lowestNose = 1e9f;
    for (float t = 0.0f; t < idle.length(); t += 0.1f) {
        pose(root, idle, t);
        lowestNose = std::min(lowestNose, lowest(head).y);
    }
    EXPECT_GT(lowestNose, 0.25f * wolf.shoulderHeight) << "never down in the grass";
    pose(root, idle, 0.0f);
    const float alert = lowest(head).y;
    EXPECT_GT(alert, lowestNose + 0.05f) << "it does lower its nose to sniff";
}

class QuadrupedGait : public testing::TestWithParam<GaitCase> {
protected:
    ww::test::TestEngine world;
    ww::QuadrupedRig rig{kinds().front().shape};
    SceneObject& root = rig.build(world.scene());
};

TEST_P(QuadrupedGait, StanceFootMovesBackAtTheGroundSpeed) {
    const GaitCase gait = GetParam();
    const auto& clips = rig.clips();
    const AnimationClip& clip = *(std::string(gait.clip) == "walk" ? clips.walk : clips.run);
    const float speed = std::string(gait.clip) == "walk" ? rig.shape().walkSpeed : rig.shape().runSpeed;
    SceneObject& foot = *root.findChild("Body/LegFL/ShinFL");
    pose(root, clip, clip.length() * gait.strike);
    const glm::vec3 down = lowest(foot);
    pose(root, clip, clip.length() * (gait.strike + 0.5f));
    const glm::vec3 up = lowest(foot);
    const float measured = (up.z - down.z) / (clip.length() * 0.5f);
    EXPECT_NEAR(measured, speed, speed * 0.15f);
    EXPECT_NEAR(down.y, 0.0f, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Gaits, QuadrupedGait,
                         testing::Values(GaitCase{"walk", 0.25f}, GaitCase{"run", 0.0f}));

}  // namespace
