// What runs on the bake's worker thread: the cache look-up, Recast's voxelise-regions-polygons pipeline
// into one untiled Detour tile, the cache write, and the ground-height grid. Recast needs nothing but its
// own context and the input arrays, so all of it is plain data work.

#include "engine/nav/NavBake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <glm/trigonometric.hpp>
#include <memory>

#include "engine/nav/NavMeshCache.h"

namespace ww {

namespace {

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

constexpr const char* kCancelled = "the bake was cancelled";

}  // namespace

NavBake::Output NavBake::run(const Input& input, const std::atomic<bool>& cancel) {
    const auto started = std::chrono::steady_clock::now();
    Output out;
    try {
        const uint64_t hash = NavMeshCache::hash(input.settings, input.vertices, input.indices);
        const std::string file =
            input.cacheDirectory.empty() ? std::string() : NavMeshCache::fileFor(input.cacheDirectory, hash);
        if (!file.empty() && input.readCache) {
            std::string problem;
            if (NavMeshCache::read(file, hash, out.tile, problem) == NavMeshCache::Read::Rejected)
                out.warnings.push_back("ignored the cached mesh " + file + " (" + problem +
                                       "); baking again");
            out.fromCache = !out.tile.empty();
        }
        if (out.tile.empty()) {
            out.tile = buildTile(input, cancel, out.error);
            if (!out.tile.empty() && !file.empty() && !NavMeshCache::write(file, hash, out.tile))
                out.warnings.push_back("could not write the cached mesh " + file);
        }
        if (!out.tile.empty())
            out.surface.build(input.vertices, input.indices,
                              std::cos(glm::radians(input.settings.agentMaxSlope)) - 0.01f);
    } catch (const std::exception& e) {
        // Nothing may escape the worker: the main thread reads the failure like any other.
        out.tile.clear();
        out.error = std::string("the bake failed: ") + e.what();
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return out;
}

std::vector<unsigned char> NavBake::buildTile(const Input& input, const std::atomic<bool>& cancel,
                                              std::string& error) {
    const NavMeshSettings& s = input.settings;
    const std::vector<float>& verts = input.vertices;
    const std::vector<int>& tris = input.indices;
    if (tris.empty()) {
        error = "no static geometry; mark colliders navigationStatic or add triangles";
        return {};
    }
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f)) {
        error = "cellSize, cellHeight and agentHeight must be above 0";
        return {};
    }
    auto cancelled = [&] {
        if (cancel.load(std::memory_order_relaxed))
            error = kCancelled;
        return !error.empty();
    };
    rcContext ctx(false);
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    HeightfieldPtr solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the voxel grid; raise cellSize";
        return {};
    }
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb)) {
        error = "rasterising the triangles failed";
        return {};
    }
    if (cancelled())
        return {};
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact heightfield failed";
        return {};
    }
    solid.reset();
    if (cancelled())
        return {};
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building the walkable regions failed";
        return {};
    }
    if (cancelled())
        return {};
    ContoursPtr cset(rcAllocContourSet());
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building the polygons failed (more than 65,535 vertices? raise cellSize or split the scene)";
        return {};
    }
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "building the height detail failed";
        return {};
    }
    if (pmesh->npolys == 0) {
        error = "no walkable surface; mark the ground's collider navigationStatic or add its triangles";
        return {};
    }
    if (cancelled())
        return {};
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour refused the mesh (more than 65,535 vertices? raise cellSize)";
        return {};
    }
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace ww
