#include "engine/physics/GridEdgeInfo.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <array>
#include <cassert>
#include <vector>

namespace ww {

namespace {

/// One triangle as the field hands it to contact callbacks: its vertices in the field's order, the grid
/// points they sit on, and the key its edge info is stored under.
struct GridTriangle {
    std::array<btVector3, 3> corners;
    std::array<int, 3> points;
    int key = 0;
};

/// The key Bullet's contact adjustment looks a triangle up by: part in the high bits, index in the low.
int triangleKey(int part, int index) {
    return (part << (31 - MAX_NUM_PARTS_IN_BITS)) | index;
}

/// Collects every triangle of the field. The field numbers the triangles of square (x, z) as parts
/// 2x and 2x + 1 with index z.
class TriangleCollector : public btTriangleCallback {
public:
    TriangleCollector(const btHeightfieldTerrainShape& field, int cells) : m_cells(cells) {
        triangles.reserve(size_t(cells) * size_t(cells) * 2);
        m_points.resize(size_t(cells + 1) * size_t(cells + 1));
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x)
                field.getVertex(x, z, m_points[size_t(z * (cells + 1) + x)]);
    }

    void processTriangle(btVector3* triangle, int part, int index) override {
        const int x = part / 2, z = index;
        assert(x < m_cells && z < m_cells);
        GridTriangle t;
        t.key = triangleKey(part, index);
        for (int i = 0; i < 3; ++i) {
            t.corners[size_t(i)] = triangle[i];
            t.points[size_t(i)] = gridPoint(triangle[i], x, z);
        }
        triangles.push_back(t);
    }

    std::vector<GridTriangle> triangles;

private:
    /// The corner of square (x, z) nearest `v`.
    int gridPoint(const btVector3& v, int x, int z) const {
        int best = 0;
        btScalar bestDistance = BT_LARGE_FLOAT;
        for (int dz = 0; dz < 2; ++dz)
            for (int dx = 0; dx < 2; ++dx) {
                const int point = (z + dz) * (m_cells + 1) + x + dx;
                const btScalar d = m_points[size_t(point)].distance2(v);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = point;
                }
            }
        return best;
    }

    int m_cells;
    /// The field's grid points, row by row.
    std::vector<btVector3> m_points;
};

/// The two triangles on each grid edge, found by the edge's lower point and its direction.
class EdgeOwners {
public:
    explicit EdgeOwners(int cells)
        : m_row(cells + 1), m_owners(size_t(m_row) * size_t(m_row) * 4, {-1, -1}) {}

    void add(int a, int b, int triangle) {
        auto& slot = m_owners[slotOf(a, b)];
        slot[slot[0] < 0 ? 0 : 1] = triangle;
    }
    /// The triangle across edge (a, b) from `triangle`, or -1 on the border.
    int across(int a, int b, int triangle) const {
        const auto& slot = m_owners[slotOf(a, b)];
        return slot[0] == triangle ? slot[1] : slot[0];
    }

private:
    size_t slotOf(int a, int b) const {
        const int lo = std::min(a, b), step = std::max(a, b) - lo;
        const int direction = step == 1 ? 0 : step == m_row ? 1 : step == m_row + 1 ? 2 : 3;
        assert(direction < 3 || step == m_row - 1);
        return size_t(lo) * 4 + size_t(direction);
    }

    int m_row;
    std::vector<std::array<int, 2>> m_owners;
};

bool degenerate(const GridTriangle& t, const btTriangleInfoMap& map) {
    const btVector3 n = (t.corners[1] - t.corners[0]).cross(t.corners[2] - t.corners[0]);
    return n.length2() < map.m_equalVertexThreshold;
}

/// The unit vector across edge (start, end) in the plane of `normal`, pointing toward `inside`.
btVector3 intoFace(const btVector3& start, const btVector3& end, const btVector3& normal,
                   const btVector3& inside) {
    btVector3 v = (end - start).normalized().cross(normal).normalized();
    return v.dot(inside - start) < 0 ? -v : v;
}

/// What one edge of triangle `a` records about the triangle `b` across it.
struct EdgeBend {
    btScalar angle = 0;
    bool convex = false;
    bool swapNormal = false;
};

/// Edge `edge` of `a` runs from its corner `edge` to the next one; `b` shares it.
EdgeBend bendAcross(const GridTriangle& a, int edge, const GridTriangle& b, const btTriangleInfoMap& map) {
    const btVector3& start = a.corners[size_t(edge)];
    const btVector3& end = a.corners[size_t((edge + 1) % 3)];
    const btVector3& insideA = a.corners[size_t((edge + 2) % 3)];
    const btVector3* insideB = &b.corners[0];
    for (const btVector3& c : b.corners)
        if (c.distance2(start) >= map.m_equalVertexThreshold &&
            c.distance2(end) >= map.m_equalVertexThreshold)
            insideB = &c;
    // Both normals are taken with the winding of `a`, so a flat pair has equal normals.
    const btVector3 normalA = (a.corners[1] - a.corners[0]).cross(a.corners[2] - a.corners[0]).normalized();
    const btVector3 normalB = (start - end).cross(*insideB - end).normalized();
    const btVector3 acrossA = intoFace(start, end, normalA, insideA);
    const btVector3 acrossB = intoFace(start, end, normalB, *insideB);

    EdgeBend bend;
    const btScalar sine = acrossA.cross(acrossB).length();
    if (sine * sine >= map.m_planarEpsilon) {
        // How far the pair folds away from flat; positive when `b` falls away below the face of `a`.
        const btScalar fold = SIMD_PI - btAtan2(sine, acrossA.dot(acrossB));
        bend.convex = normalA.dot(acrossB) < 0;
        bend.angle = bend.convex ? -fold : fold;
    }
    // Turning the normal of `a` about the edge by the angle must give the normal of `b`; where it gives
    // its opposite the adjustment flips it.
    const btVector3 turned = quatRotate(btQuaternion(start - end, bend.angle), normalA);
    bend.swapNormal = turned.dot(normalB) < 0;
    return bend;
}

void recordBend(btTriangleInfo& info, int edge, const EdgeBend& bend) {
    static constexpr int convexFlags[3] = {TRI_INFO_V0V1_CONVEX, TRI_INFO_V1V2_CONVEX, TRI_INFO_V2V0_CONVEX};
    static constexpr int swapFlags[3] = {TRI_INFO_V0V1_SWAP_NORMALB, TRI_INFO_V1V2_SWAP_NORMALB,
                                         TRI_INFO_V2V0_SWAP_NORMALB};
    btScalar* angles[3] = {&info.m_edgeV0V1Angle, &info.m_edgeV1V2Angle, &info.m_edgeV2V0Angle};
    *angles[edge] = bend.angle;
    if (bend.convex)
        info.m_flags |= convexFlags[edge];
    if (bend.swapNormal)
        info.m_flags |= swapFlags[edge];
}

}  // namespace

void buildGridEdgeInfo(btHeightfieldTerrainShape& field, int cells, btTriangleInfoMap& map) {
    TriangleCollector collector(field, cells);
    const btVector3 far(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    field.processAllTriangles(&collector, -far, far);
    const std::vector<GridTriangle>& triangles = collector.triangles;

    EdgeOwners owners(cells);
    for (int t = 0; t < int(triangles.size()); ++t)
        for (int e = 0; e < 3; ++e)
            owners.add(triangles[size_t(t)].points[size_t(e)],
                       triangles[size_t(t)].points[size_t((e + 1) % 3)], t);

    // The field winds every triangle the same way, so the triangles on either side of an edge run along
    // it in opposite directions and see the same bend: each shared edge is worked out once, for both.
    std::vector<btTriangleInfo> infos(triangles.size());
    std::vector<char> shared(triangles.size(), 0);
    for (int t = 0; t < int(triangles.size()); ++t) {
        const GridTriangle& a = triangles[size_t(t)];
        if (degenerate(a, map))
            continue;
        for (int e = 0; e < 3; ++e) {
            const int start = a.points[size_t(e)], end = a.points[size_t((e + 1) % 3)];
            const int other = owners.across(start, end, t);
            if (other < t || degenerate(triangles[size_t(other)], map))
                continue;
            const GridTriangle& b = triangles[size_t(other)];
            int f = 0;
            while (b.points[size_t(f)] != end)
                ++f;
            assert(b.points[size_t((f + 1) % 3)] == start && "the field winds its triangles alike");
            const EdgeBend bend = bendAcross(a, e, b, map);
            recordBend(infos[size_t(t)], e, bend);
            recordBend(infos[size_t(other)], f, bend);
            shared[size_t(t)] = shared[size_t(other)] = 1;
        }
    }
    for (size_t t = 0; t < triangles.size(); ++t)
        if (shared[t])
            map.insert(triangles[t].key, infos[t]);
    field.setTriangleInfoMap(&map);
}

}  // namespace ww
