#include "engine/procgen/NatureMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace {

using namespace ww;
using namespace ww::nature;

Mesh ballAt(float radius, glm::vec3 at) {
    Mesh placed;
    placed.append(MeshBuilder::sphere(radius, 6, 4, glm::vec4(1.0f), true),
                  glm::translate(glm::mat4(1.0f), at));
    return placed;
}

// A small ball half sunk into a big one, and a third standing apart. The small ball's faces deep in the big
// one go (every corner nearer its centre than its facets, 0.75 of its radius), the ball apart keeps all its
// faces, and the outline stays: the joined mesh reaches as far as the three balls do.
TEST(NatureMeshes, JoinedShellsLeaveOutTheFacesInsideAnother) {
    const Mesh big = ballAt(1.0f, {0, 0, 0}), small = ballAt(0.5f, {1.0f, 0, 0}),
               apart = ballAt(0.5f, {5, 0, 0});
    const Mesh joined = nature::joinShells({big, small, apart});
    EXPECT_LT(joined.triangleCount(), big.triangleCount() + small.triangleCount() + apart.triangleCount());
    size_t apartFaces = 0;
    for (size_t t = 0; t < joined.indices.size(); t += 3) {
        const glm::vec3* corner[3];
        for (int k = 0; k < 3; ++k)
            corner[k] = &joined.vertices[joined.indices[t + k]].position;
        if (corner[0]->x > 3.0f)
            ++apartFaces;
        EXPECT_FALSE(
            std::all_of(corner, corner + 3, [](const glm::vec3* p) { return glm::length(*p) < 0.75f; }))
            << "a face inside the big ball at " << corner[0]->x << ", " << corner[0]->y << ", "
            << corner[0]->z;
    }
    EXPECT_EQ(apartFaces, apart.triangleCount());
    EXPECT_EQ(joined.bounds().min, big.bounds().min);
    EXPECT_EQ(joined.bounds().max, glm::vec3(apart.bounds().max.x, big.bounds().max.y, big.bounds().max.z));
}

// Some triangle of `m` spans every height from the ground to its top: no part floats over another.
bool unbrokenFromTheGround(const Mesh& m) {
    for (float y = 0.0f; y < m.bounds().max.y; y += 0.05f) {
        bool spanned = false;
        for (size_t t = 0; t + 2 < m.indices.size() && !spanned; t += 3) {
            float low = 1e9f, high = -1e9f;
            for (int k = 0; k < 3; ++k) {
                low = std::min(low, m.vertices[m.indices[t + k]].position.y);
                high = std::max(high, m.vertices[m.indices[t + k]].position.y);
            }
            spanned = low <= y && y <= high;
        }
        if (!spanned)
            return false;
    }
    return true;
}

// Each simpler version of a tree stands on the ground with its trunk running into its crown, keeps the
// tree's height within a fifth and its width, and has fewer triangles than the one before it.
TEST(NatureMeshes, SimplerTreesStandWhereTheTreeStandsWithFewerTriangles) {
    ConiferShape spruce;
    spruce.trunkHeight = 1.0f;
    spruce.tiers = 5;
    spruce.tierRadius = 1.35f;
    BroadleafShape maple;
    maple.trunkHeight = 3.6f;
    maple.crownHeight = 4.4f;
    maple.crownRadius = 2.1f;
    maple.blobs = 5;
    const struct {
        const char* name;
        Mesh near, lod, far;
    } trees[] = {{"pine", conifer({}), coniferLod({}), coniferFar({})},
                 {"spruce", conifer(spruce), coniferLod(spruce), coniferFar(spruce)},
                 {"birch", broadleaf({}), broadleafLod({}), broadleafFar({})},
                 {"maple", broadleaf(maple), broadleafLod(maple), broadleafFar(maple)}};
    for (const auto& t : trees) {
        SCOPED_TRACE(t.name);
        const Bounds whole = t.near.bounds();
        const float width = std::max(whole.extents().x, whole.extents().z);
        for (const Mesh* m : {&t.lod, &t.far}) {
            EXPECT_NEAR(m->bounds().min.y, 0.0f, 1e-4f) << "stands on the ground";
            EXPECT_TRUE(unbrokenFromTheGround(*m));
            EXPECT_NEAR(m->bounds().max.y, whole.max.y, 0.2f * whole.max.y);
            // A crown of fewer faces covers less inside its outline, so it may reach a little wider.
            const float reach = std::max(m->bounds().extents().x, m->bounds().extents().z);
            EXPECT_GE(reach, 0.8f * width);
            EXPECT_LE(reach, 1.4f * width);
        }
        EXPECT_TRUE(unbrokenFromTheGround(t.near));
        EXPECT_LT(t.lod.triangleCount(), t.near.triangleCount());
        EXPECT_LT(t.far.triangleCount(), t.lod.triangleCount());
    }
}

}  // namespace
