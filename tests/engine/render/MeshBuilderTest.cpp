#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>
#include <vector>

#include "engine/render/MeshBuilder.h"

using namespace ww;

namespace {

struct Shape {
    const char* name;
    Mesh mesh;
    glm::vec3 size;  // of the bounds: the box, or the height and the diameter
};

class ClosedShape : public ::testing::TestWithParam<int> {
protected:
    static std::vector<Shape> shapes() {
        return {
            {"box", MeshBuilder::box({1.0f, 2.0f, 3.0f}), {1.0f, 2.0f, 3.0f}},
            {"sphere", MeshBuilder::sphere(0.5f, 8, 5), {1.0f, 1.0f, 1.0f}},
            {"faceted sphere", MeshBuilder::sphere(0.5f, 6, 3, glm::vec4(1.0f), true), {1.0f, 1.0f, 1.0f}},
            {"cylinder", MeshBuilder::cylinder(0.5f, 0.5f, 2.0f, 7), {1.0f, 2.0f, 1.0f}},
            {"tapered cylinder",
             MeshBuilder::cylinder(0.5f, 0.2f, 1.0f, 5, glm::vec4(1.0f), true),
             {1.0f, 1.0f, 1.0f}},
            {"cone", MeshBuilder::cone(1.0f, 3.0f, 6), {2.0f, 3.0f, 2.0f}},
            {"capsule", MeshBuilder::capsule(0.5f, 2.0f, 8), {1.0f, 2.0f, 1.0f}},
        };
    }
};

// Every triangle of a closed convex shape faces away from its middle, has an area, and agrees with its
// vertices' normals: a wrong winding would be culled away and show the inside.
TEST_P(ClosedShape, TrianglesFaceOutwardsAndMatchTheirNormals) {
    const Shape shape = shapes()[GetParam()];
    SCOPED_TRACE(shape.name);
    const Mesh& m = shape.mesh;
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    const glm::vec3 middle = m.bounds().center();
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3 << " has no area";
        const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
        EXPECT_GT(glm::dot(face, centre - middle), 0.0f) << "triangle " << i / 3 << " faces inwards";
        for (const Vertex* v : {&a, &b, &c})
            EXPECT_GT(glm::dot(v->normal, face), 0.0f) << "triangle " << i / 3;
    }
    // Heights are exact; round shapes with few sides fall a little short of their diameter across.
    const glm::vec3 size = m.bounds().max - m.bounds().min;
    EXPECT_NEAR(size.y, shape.size.y, 1e-4f);
    for (int axis : {0, 2}) {
        EXPECT_LE(size[axis], shape.size[axis] + 1e-4f);
        EXPECT_GE(size[axis], shape.size[axis] * 0.75f - 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Builders, ClosedShape, ::testing::Range(0, 7));

TEST(MeshBuilder, TerrainFollowsTheHeightGridAndFacesUp) {
    // 2 x 2 cells over 4 x 4 m: heights rise along +X by 1 m per cell.
    const std::vector<float> heights = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    std::vector<float> upness;
    const Mesh m = MeshBuilder::terrain(heights, 2, {4.0f, 4.0f}, [&](glm::vec3, float up) {
        upness.push_back(up);
        return glm::vec4(0.2f, 0.6f, 0.1f, 1.0f);
    });
    EXPECT_EQ(m.triangleCount(), 8u);
    EXPECT_EQ(m.bounds().min, glm::vec3(-2.0f, 0.0f, -2.0f));
    EXPECT_EQ(m.bounds().max, glm::vec3(2.0f, 2.0f, 2.0f));
    for (const Vertex& v : m.vertices) {
        EXPECT_GT(v.normal.y, 0.0f);
        EXPECT_FLOAT_EQ(v.position.y, (v.position.x + 2.0f) * 0.5f) << "height at x = " << v.position.x;
        EXPECT_EQ(v.color, glm::vec4(0.2f, 0.6f, 0.1f, 1.0f));
    }
    ASSERT_EQ(upness.size(), 8u);
    for (float up : upness)
        EXPECT_NEAR(up, 2.0f / std::sqrt(5.0f), 1e-5f);  // a slope of 1 in 2
}

/// A grid whose heights have no pattern a coarse patch could follow.
std::vector<float> bumpyGrid(int cells) {
    std::vector<float> heights;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            heights.push_back(float((x * 7 + z * 13) % 5) * 0.3f + 0.1f * float(x));
    return heights;
}

glm::vec4 plainGrass(glm::vec3, float) {
    return {0.2f, 0.6f, 0.1f, 1.0f};
}

// Patches at step 1 laid side by side are the whole terrain, corner for corner: the drawn ground near the
// hunter is exactly the surface the collider and the navigation mesh use.
TEST(MeshBuilder, PatchesAtStepOneTileTheWholeTerrain) {
    const int cells = 8;
    const std::vector<float> heights = bumpyGrid(cells);
    const Mesh whole = MeshBuilder::terrain(heights, cells, {16.0f, 16.0f}, plainGrass);
    std::vector<glm::vec3> corners;
    for (int z = 0; z < cells; z += 4)
        for (int x = 0; x < cells; x += 4) {
            const Mesh part =
                MeshBuilder::terrainPatch(heights, cells, {16.0f, 16.0f}, {{x, z}, 4, 1, 0.0f}, plainGrass);
            for (uint32_t i : part.indices)
                corners.push_back(part.vertices[i].position);
        }
    std::vector<glm::vec3> expected;
    for (uint32_t i : whole.indices)
        expected.push_back(whole.vertices[i].position);
    auto byPlace = [](glm::vec3 a, glm::vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    std::sort(corners.begin(), corners.end(), byPlace);
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(corners, expected);
}

// A coarse patch keeps only grid heights, and its skirt hangs the given depth below its edge, facing out of
// the patch so a neighbour drawn finer sees no slit.
TEST(MeshBuilder, CoarsePatchSitsOnGridHeightsWithAnOutwardSkirt) {
    const int cells = 8;
    const std::vector<float> heights = bumpyGrid(cells);
    const Mesh m =
        MeshBuilder::terrainPatch(heights, cells, {16.0f, 16.0f}, {{0, 4}, 4, 2, 1.5f}, plainGrass);
    auto gridHeight = [&](glm::vec3 p) {
        const int x = int(std::lround(p.x / 2.0f + 4.0f)), z = int(std::lround(p.z / 2.0f + 4.0f));
        return heights[size_t(z) * (cells + 1) + x];
    };
    const glm::vec2 middle(-4.0f, 4.0f);
    int ground = 0, skirt = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                        c = m.vertices[m.indices[i + 2]].position;
        const glm::vec3 face = glm::cross(b - a, c - a);
        if (face.y > 0.0f) {
            ++ground;
            for (glm::vec3 p : {a, b, c})
                EXPECT_FLOAT_EQ(p.y, gridHeight(p));
            continue;
        }
        ++skirt;
        const glm::vec3 centre = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(glm::vec2(face.x, face.z), glm::vec2(centre.x, centre.z) - middle), 0.0f)
            << "skirt triangle " << i / 3 << " faces into the patch";
        for (glm::vec3 p : {a, b, c}) {
            const float below = gridHeight(p) - p.y;
            EXPECT_TRUE(below == 0.0f || std::abs(below - 1.5f) < 1e-5f) << below;
        }
    }
    EXPECT_EQ(ground, 2 * 2 * 2);  // 2 x 2 cells of 2 grid cells
    EXPECT_EQ(skirt, 4 * 2 * 2);   // 2 segments a side, 2 triangles each
}

// With shared corners a patch draws the same faces, each turned so its last corner carries the face's own
// normal and colour (what flat facets read), from far fewer vertices; no face's last corner is another's.
TEST(MeshBuilder, SharedCornerPatchDrawsTheSameFacesFromAboutOneVertexEach) {
    const int cells = 8;
    const std::vector<float> heights = bumpyGrid(cells);
    auto heightColour = [](glm::vec3 p, float up) { return glm::vec4(p.y, up, 0.5f, 1.0f); };
    for (const MeshBuilder::TerrainPatch patch :
         {MeshBuilder::TerrainPatch{{0, 0}, 8, 1, 0.0f}, MeshBuilder::TerrainPatch{{0, 4}, 4, 2, 1.5f}}) {
        MeshBuilder::TerrainPatch shared = patch;
        shared.sharedCorners = true;
        const Mesh plain = MeshBuilder::terrainPatch(heights, cells, {16.0f, 16.0f}, patch, heightColour);
        const Mesh m = MeshBuilder::terrainPatch(heights, cells, {16.0f, 16.0f}, shared, heightColour);
        ASSERT_EQ(m.indices.size(), plain.indices.size());
        const size_t faces = m.indices.size() / 3;
        EXPECT_LE(m.vertices.size(), faces * 5 / 4) << "step " << patch.step;
        std::vector<uint32_t> lasts;
        for (size_t f = 0; f < faces; ++f) {
            const Vertex* want[3];
            const Vertex* got[3];
            for (int k = 0; k < 3; ++k) {
                want[k] = &plain.vertices[plain.indices[f * 3 + k]];
                got[k] = &m.vertices[m.indices[f * 3 + k]];
            }
            // The same corners in the same turning order, starting anywhere.
            int shift = 0;
            while (shift < 3 && got[0]->position != want[shift]->position)
                ++shift;
            ASSERT_LT(shift, 3) << "face " << f;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(got[k]->position, want[(k + shift) % 3]->position) << "face " << f;
            EXPECT_EQ(got[2]->normal, want[0]->normal) << "face " << f;
            EXPECT_EQ(got[2]->color, want[0]->color) << "face " << f;
            lasts.push_back(m.indices[f * 3 + 2]);
        }
        std::sort(lasts.begin(), lasts.end());
        EXPECT_EQ(std::adjacent_find(lasts.begin(), lasts.end()), lasts.end());
    }
}

TEST(MeshBuilder, AppendedPartsMoveTintAndStayOutwardWhenMirrored) {
    const Mesh part = MeshBuilder::box(glm::vec3(1.0f), {1.0f, 0.5f, 0.5f, 1.0f});
    Mesh model;
    model.append(part, glm::translate(glm::mat4(1.0f), {5.0f, 0.0f, 0.0f}), {0.5f, 1.0f, 1.0f, 1.0f});
    model.append(part, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}));  // a mirrored copy at the origin
    EXPECT_EQ(model.vertices.size(), 2 * part.vertices.size());
    EXPECT_EQ(model.bounds().min, glm::vec3(-0.5f));
    EXPECT_EQ(model.bounds().max, glm::vec3(5.5f, 0.5f, 0.5f));
    EXPECT_EQ(model.vertices.front().color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    for (size_t i = part.indices.size(); i < model.indices.size(); i += 3) {
        const glm::vec3 a = model.vertices[model.indices[i]].position,
                        b = model.vertices[model.indices[i + 1]].position,
                        c = model.vertices[model.indices[i + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0.0f)
            << "mirrored triangle turned inwards";
    }
}

TEST(MeshBuilder, FlattenGivesEachTriangleItsFaceNormal) {
    Mesh m = MeshBuilder::sphere(1.0f, 6, 4);
    const size_t triangles = m.triangleCount();
    const uint32_t version = m.version();
    m.flatten();
    EXPECT_EQ(m.vertices.size(), triangles * 3);
    EXPECT_GT(m.version(), version) << "the GPU copy must be made again";
    for (size_t i = 0; i < m.vertices.size(); i += 3) {
        const glm::vec3 face =
            glm::normalize(glm::cross(m.vertices[i + 1].position - m.vertices[i].position,
                                      m.vertices[i + 2].position - m.vertices[i].position));
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(glm::dot(m.vertices[i + k].normal, face), 1.0f, 1e-4f);
    }
}

}  // namespace
