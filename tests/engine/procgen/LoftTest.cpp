/*
 * Checks the meshes that loft() builds from a row of rings, and the reduced mesh that
 * shadowCaster() makes for shadows. Each tube is lofted with triangle facets and with quads, and
 * the two must agree in corners and area although their vertices differ. The tubes are then built
 * again without their start cap, and the loss is compared with that cap's computed size. The
 * shadow test asks the same of a box: fewer vertices, same triangles.
 */
#include "engine/procgen/Loft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <set>
#include <tuple>
#include <vector>

#include "engine/procgen/ShadowCaster.h"
#include "engine/render/MeshBuilder.h"

namespace {

using ww::LoftFacets;
using ww::LoftRing;
using ww::Mesh;

// The rings run from the start of the tube to its end, each with a centre, a half width and a half
// height.
struct Tube {
    const char* name;
    std::vector<LoftRing> rings;
    int sides;
};

std::vector<Tube> tubes() {
    return {{"StraightUp", {{{0, 0, 0}, 0.1f, 0.1f}, {{0, 1, 0}, 0.1f, 0.1f}}, 6},
            {"BentAndTapering",
             {{{0, 0, 0}, 0.3f, 0.2f}, {{0, 0.2f, -0.5f}, 0.25f, 0.3f}, {{0, 0.6f, -0.8f}, 0.05f, 0.04f}},
             7},
            {"FlatVane",
             {{{-1, 0, 0}, 0.5f, 0.05f}, {{0, 0, 0.02f}, 0.5f, 0.04f}, {{1, 0, 0.1f}, 0.3f, 0.03f}},
             4}};
}

// Sums half the length of each triangle's cross product. The test i + 2 < size also holds for an
// empty mesh, where size - 2 would wrap round.
float area(const Mesh& m) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                        c = m.vertices[m.indices[i + 2]].position;
        sum += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return sum;
}

// The set merges vertices that share a position, so meshes with different vertex sharing can be
// compared. Positions must match to the last bit.
std::set<std::tuple<float, float, float>> corners(const Mesh& m) {
    std::set<std::tuple<float, float, float>> out;
    for (const ww::Vertex& v : m.vertices)
        out.insert({v.position.x, v.position.y, v.position.z});
    return out;
}

class LoftQuads : public testing::TestWithParam<Tube> {};

// Shared facet corners change the lighting of a face, never its shape: the same corners and the same
// surface from far fewer vertices, each face lit on the side its winding shows.
TEST_P(LoftQuads, SameSurfaceAsTriangleFacetsFromFewerVerticesLitOnTheOutside) {
    const Tube& t = GetParam();
    const Mesh triangles = ww::loft(t.rings, t.sides, glm::vec4(1.0f));
    const Mesh quads = ww::loft(t.rings, t.sides, glm::vec4(1.0f), LoftFacets::Quads);
    // Triangle facets close each end with a fan round its centre; quads close it with one polygon.
    auto withCentres = corners(quads);
    for (const LoftRing* end : {&t.rings.front(), &t.rings.back()})
        withCentres.insert({end->centre.x, end->centre.y, end->centre.z});
    EXPECT_EQ(withCentres, corners(triangles));
    EXPECT_NEAR(area(quads), area(triangles), 1e-3f * area(triangles));
    // Quads may use at most two thirds of the vertices that triangle facets need.
    EXPECT_LE(quads.vertices.size() * 3, triangles.vertices.size() * 2);
    for (size_t i = 0; i + 2 < quads.indices.size(); i += 3) {
        const ww::Vertex &a = quads.vertices[quads.indices[i]], &b = quads.vertices[quads.indices[i + 1]],
                         &c = quads.vertices[quads.indices[i + 2]];
        const glm::vec3 facing = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // A dot product above 0.9 allows about 25 degrees between normal and face, since the two
        // triangles of a bent quad share normals, but it rejects a normal pointing inwards.
        for (const ww::Vertex* v : {&a, &b, &c})
            EXPECT_GT(glm::dot(v->normal, facing), 0.9f) << "triangle " << i / 3;
    }
    // Left open at its start, a tube loses that end's polygon (or fan) and nothing else.
    const LoftRing& first = t.rings.front();
    // Area of a regular polygon stretched to the ring's half width and half height. StraightUp has
    // 6 sides and 0.1 for both: 0.5 * 6 * 0.01 * sin(60 degrees) = 0.026.
    const float end = 0.5f * float(t.sides) * first.halfWidth * first.halfHeight *
                      std::sin(glm::two_pi<float>() / float(t.sides));
    const Mesh open = ww::loft(t.rings, t.sides, glm::vec4(1.0f), LoftFacets::Quads, ww::LoftEnds::OpenStart);
    // A polygon of n sides is cut into n - 2 triangles, so 6 sides lose 4.
    EXPECT_EQ(open.triangleCount() + size_t(t.sides - 2), quads.triangleCount());
    EXPECT_NEAR(area(open), area(quads) - end, 1e-3f * area(quads));
    const Mesh openTriangles =
        ww::loft(t.rings, t.sides, glm::vec4(1.0f), LoftFacets::Triangles, ww::LoftEnds::OpenStart);
    // A fan round the centre has one triangle for each side, so 6 sides lose 6.
    EXPECT_EQ(openTriangles.triangleCount() + size_t(t.sides), triangles.triangleCount());
    EXPECT_NEAR(area(openTriangles), area(triangles) - end, 1e-3f * area(triangles));
}

INSTANTIATE_TEST_SUITE_P(Tubes, LoftQuads, testing::ValuesIn(tubes()),
                         [](const auto& info) { return info.param.name; });

TEST(ShadowCaster, KeepsEveryTriangleOverOneVertexPerCorner) {
    Mesh faceted = ww::MeshBuilder::box({1.0f, 2.0f, 3.0f});
    // Gives each of the box's 12 triangles its own three vertices, which makes 36.
    faceted.flatten();
    ASSERT_EQ(faceted.vertices.size(), 36u);
    const Mesh caster = ww::shadowCaster(faceted);
    EXPECT_EQ(caster.vertices.size(), 8u);
    ASSERT_EQ(caster.indices.size(), faceted.indices.size());
    // Compared index by index, so the order of the triangles and their winding must survive the
    // merging too.
    for (size_t i = 0; i < faceted.indices.size(); ++i)
        EXPECT_EQ(caster.vertices[caster.indices[i]].position, faceted.vertices[faceted.indices[i]].position);
    EXPECT_EQ(caster.bounds().min, faceted.bounds().min);
    EXPECT_EQ(caster.bounds().max, faceted.bounds().max);
}

}  // namespace
