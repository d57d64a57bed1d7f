#include "engine/procgen/NatureMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace {

using namespace ww;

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

}  // namespace
