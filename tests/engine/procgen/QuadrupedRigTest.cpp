#include "engine/procgen/QuadrupedRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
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

// From afar a part is drawn plainer but about as big (fewer facets round a tube cannot keep its outline on
// every axis, but none shrinks or swells by more than a fifth as the animal walks off), and the ears, tail
// and antlers cast their shadows with the head's or the body's rather than apart.
TEST_P(QuadrupedRigTest, PlainerFromAfarButAsBigAndSmallPartsCastWithTheirJoint) {
    // One renderer draws the whole animal, every part by its joint.
    const auto renderers = root.getComponentsInChildren<ww::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    const ww::MeshRenderer& drawn = *renderers[0];
    ASSERT_EQ(&drawn.sceneObject(), &root);
    ASSERT_EQ(drawn.lods.size(), 1u);
    ASSERT_NE(drawn.shadowMesh, nullptr);
    EXPECT_TRUE(drawn.castShadows);
    const ww::Mesh &near = *drawn.mesh, &far = *drawn.lods[0].mesh, &shadow = *drawn.shadowMesh;
    ASSERT_EQ(near.joints.size(), near.vertices.size());
    ASSERT_EQ(far.joints.size(), far.vertices.size());
    ASSERT_EQ(shadow.joints.size(), shadow.vertices.size());
    ASSERT_GE(drawn.joints.size(), ww::QuadrupedRig::jointPaths().size());
    for (size_t j = 0; j < drawn.joints.size(); ++j) {
        const std::string name = drawn.joints[j]->name();
        EXPECT_LT(partOf(far, j).size(), partOf(near, j).size()) << name;
        const ww::Bounds nearBox = partBox(near, j), farBox = partBox(far, j);
        const glm::vec3 nearSize = nearBox.max - nearBox.min, farSize = farBox.max - farBox.min;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(farSize[axis], nearSize[axis], 0.2f * nearSize[axis] + 0.005f)
                << name << " axis " << axis;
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
        << "the head's shadow reaches its ears and antlers (in their plain outline)";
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
