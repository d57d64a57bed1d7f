// What runs on the bake's worker thread: the cache look-up, Recast's voxelise-regions-polygons pipeline
// for each tile (tiles side by side on a few threads), the cache write, and the ground-height grid.
// Recast needs nothing but its own context and the input arrays, so all of it is plain data work.
//
// The packed mesh, as cached: a header (origin, tile size, tiles across and deep, polygons a tile may hold,
// tile count), then per tile its grid position and Detour's data.

#include "engine/nav/NavBake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <glm/trigonometric.hpp>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/nav/NavMeshCache.h"

namespace ww {

namespace {

// Wraps a Recast free function as a stateless deleter, so the early returns in buildTile() release
// whatever was allocated so far.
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
/// Tiles baked at once at most: enough to cut a forest's bake to a fraction, few enough to leave the
/// main thread and the rest of the device alone.
constexpr int kMaxThreads = 4;
/// Tiles a packed mesh may claim; Detour's polygon references share 22 bits between the tile number and
/// the polygon number, so a mesh near this many tiles must keep its tiles small.
constexpr int64_t kMaxTiles = 4096;

// Copied byte for byte into the packed mesh and back by load(), in the machine's own byte order,
// so adding, reordering or resizing a field changes the cached format.
struct PackedHeader {
    float origin[3];
    float tileSize;
    int32_t tilesX, tilesZ, maxPolys, tileCount;
};
struct PackedTile {
    int32_t x, z;
    uint32_t size;
};

template <class T>
void append(std::vector<unsigned char>& out, const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

}  // namespace

/// The tiling of the input's bounds, and each triangle's extent on the ground plane for picking the
/// triangles of a tile.
struct NavBake::Grid {
    rcConfig base{};
    float bmin[3], bmax[3];
    int tilesX = 0, tilesZ = 0;
    std::vector<float> triangleBounds;  // minX, minZ, maxX, maxZ per triangle
};

// Takes the mesh from the cache or bakes it, then builds the ground surface from the input.
// Failures come back in out.error with an empty mesh, lesser troubles in out.warnings.
NavBake::Output NavBake::run(const Input& input, const std::atomic<bool>& cancel) {
    const auto started = std::chrono::steady_clock::now();
    Output out;
    try {
        const uint64_t hash = NavMeshCache::hash(input.settings, input.vertices, input.indices);
        const std::string file =
            input.cacheDirectory.empty() ? std::string() : NavMeshCache::fileFor(input.cacheDirectory, hash);
        // An empty file name turns off both reading and writing. With readCache off the mesh is
        // baked afresh but still written below.
        if (!file.empty() && input.readCache) {
            std::string problem;
            if (NavMeshCache::read(file, hash, out.mesh, problem) == NavMeshCache::Read::Rejected)
                out.warnings.push_back("ignored the cached mesh " + file + " (" + problem +
                                       "); baking again");
            out.fromCache = !out.mesh.empty();
        }
        if (out.mesh.empty()) {
            out.mesh = bakeTiles(input, cancel, out.error);
            if (!out.mesh.empty() && !file.empty() && !NavMeshCache::write(file, hash, out.mesh))
                out.warnings.push_back("could not write the cached mesh " + file);
        }
        // Needed for a cached mesh too, since the packed bytes hold no ground surface. The 0.01
        // loosens the slope limit slightly: at 45 degrees the cosine 0.707 becomes 0.697, about
        // 45.8 degrees.
        if (!out.mesh.empty())
            out.surface.build(input.vertices, input.indices,
                              std::cos(glm::radians(input.settings.agentMaxSlope)) - 0.01f);
    } catch (const std::exception& e) {
        // Nothing may escape the worker: the main thread reads the failure like any other.
        out.mesh.clear();
        out.error = std::string("the bake failed: ") + e.what();
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return out;
}

// Bakes the tiles in parallel and packs the non-empty ones into the format described at the top.
// An empty result comes with a reason in error.
std::vector<unsigned char> NavBake::bakeTiles(const Input& input, const std::atomic<bool>& cancel,
                                              std::string& error) {
    const NavMeshSettings& s = input.settings;
    if (input.indices.empty()) {
        error = "no static geometry; mark colliders navigationStatic or add triangles";
        return {};
    }
    // Written as negated comparisons so that NaN is refused too; cellSize and cellHeight are
    // divisors below.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f)) {
        error = "cellSize, cellHeight and agentHeight must be above 0";
        return {};
    }
    Grid grid;
    rcConfig& cfg = grid.base;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding errs on the strict side: height and radius go up, climb goes down. With cells of
    // 0.25, a height of 1.8 gives 8, a climb of 0.4 gives 1 and a radius of 0.6 gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The region settings are side lengths in cells while Recast wants areas, so 8 becomes 64
    // cells.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    cfg.tileSize = kTileCells;
    // Enough cells round each tile that its edge polygons match the neighbour's.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    rcCalcBounds(input.vertices.data(), static_cast<int>(input.vertices.size() / 3), grid.bmin, grid.bmax);
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(grid.bmin, grid.bmax, cfg.cs, &cellsX, &cellsZ);
    // Rounds up so that a partly filled last tile is kept: were kTileCells 64, 130 cells would
    // make (130 + 63) / 64 = 3 tiles.
    grid.tilesX = (cellsX + kTileCells - 1) / kTileCells;
    grid.tilesZ = (cellsZ + kTileCells - 1) / kTileCells;
    const std::vector<float>& v = input.vertices;
    for (size_t t = 0; t + 2 < input.indices.size(); t += 3) {
        const float* a = &v[3 * size_t(input.indices[t])];
        const float* b = &v[3 * size_t(input.indices[t + 1])];
        const float* c = &v[3 * size_t(input.indices[t + 2])];
        grid.triangleBounds.insert(grid.triangleBounds.end(),
                                   {std::min({a[0], b[0], c[0]}), std::min({a[2], b[2], c[2]}),
                                    std::max({a[0], b[0], c[0]}), std::max({a[2], b[2], c[2]})});
    }

    // Tiles are handed out one at a time to a few threads; each keeps what it baked.
    const int count = grid.tilesX * grid.tilesZ;
    // Sized up front, so each thread writes only to the slots of its own tiles and needs no lock
    // for them.
    std::vector<std::vector<unsigned char>> tiles(static_cast<size_t>(count));
    std::atomic<int> next{0};
    std::mutex errorLock;
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread. Indices run along x first:
        // with 3 tiles across, index 7 is x 1, z 2.
        for (int i = next++; i < count; i = next++) {
            std::string tileError;
            tiles[size_t(i)] = buildTile(input, grid, i % grid.tilesX, i / grid.tilesX, cancel, tileError);
            if (!tileError.empty()) {
                std::lock_guard<std::mutex> lock(errorLock);
                error = tileError;
                next = count;  // the others stop at their next tile
            }
        }
    };
    // One core is left free where possible, and there are no more threads than tiles: 8 cores and
    // 2 tiles give 2. hardware_concurrency() may return 0, which the lower bound turns into 1.
    const int threads =
        std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, std::min(kMaxThreads, count));
    std::vector<std::future<void>> helpers;
    for (int k = 1; k < threads; ++k)
        helpers.push_back(std::async(std::launch::async, work));
    work();
    // get() waits for the helper and rethrows what it threw, which run() turns into an error.
    for (auto& h : helpers)
        h.get();
    // All helpers have finished, so error is read without the lock. One failed tile discards the
    // whole mesh rather than leaving a hole in it.
    if (!error.empty())
        return {};

    // Detour takes one polygon limit for all tiles, so the largest count decides: tiles of 40 and
    // 95 polygons give 95.
    int maxPolys = 1, baked = 0;
    for (const auto& t : tiles)
        if (!t.empty()) {
            maxPolys = std::max(maxPolys, reinterpret_cast<const dtMeshHeader*>(t.data())->polyCount);
            ++baked;
        }
    if (baked == 0) {
        error = "no walkable surface; mark the ground's collider navigationStatic or add its triangles";
        return {};
    }
    std::vector<unsigned char> packed;
    const PackedHeader header{{grid.bmin[0], grid.bmin[1], grid.bmin[2]},
                              float(kTileCells) * cfg.cs,
                              grid.tilesX,
                              grid.tilesZ,
                              maxPolys,
                              baked};
    append(packed, header);
    // Packed in index order, not finishing order, so thread timing does not change the layout.
    for (int i = 0; i < count; ++i) {
        const auto& t = tiles[size_t(i)];
        if (t.empty())
            continue;
        append(packed, PackedTile{i % grid.tilesX, i / grid.tilesX, uint32_t(t.size())});
        packed.insert(packed.end(), t.begin(), t.end());
    }
    return packed;
}

// Runs Recast's steps for one tile, border included. An empty result with error left empty means
// nothing walkable here, and bakeTiles() skips the tile; with error set, the whole bake ends.
std::vector<unsigned char> NavBake::buildTile(const Input& input, const Grid& grid, int tx, int tz,
                                              const std::atomic<bool>& cancel, std::string& error) {
    // Checked only on entry, so a tile under way is still finished after a cancel. Relaxed order
    // is enough because the flag guards no other data.
    if (cancel.load(std::memory_order_relaxed)) {
        error = kCancelled;
        return {};
    }
    const NavMeshSettings& s = input.settings;
    rcConfig cfg = grid.base;
    const float tileSize = float(cfg.tileSize) * cfg.cs;
    const float border = float(cfg.borderSize) * cfg.cs;
    // Neighbours overlap by their borders: with 16 m tiles, a 1.5 m border and an origin of 0,
    // tile 1 covers 14.5 to 33.5. Height is not split, so y keeps the full range.
    cfg.bmin[0] = grid.bmin[0] + float(tx) * tileSize - border;
    cfg.bmin[1] = grid.bmin[1];
    cfg.bmin[2] = grid.bmin[2] + float(tz) * tileSize - border;
    cfg.bmax[0] = grid.bmin[0] + float(tx + 1) * tileSize + border;
    cfg.bmax[1] = grid.bmax[1];
    cfg.bmax[2] = grid.bmin[2] + float(tz + 1) * tileSize + border;

    // Only the triangles that reach into the tile and its border.
    std::vector<int> tris;
    const auto& b = grid.triangleBounds;
    for (size_t t = 0; 4 * t < b.size(); ++t)
        if (b[4 * t] <= cfg.bmax[0] && b[4 * t + 2] >= cfg.bmin[0] && b[4 * t + 1] <= cfg.bmax[2] &&
            b[4 * t + 3] >= cfg.bmin[2])
            tris.insert(tris.end(),
                        {input.indices[3 * t], input.indices[3 * t + 1], input.indices[3 * t + 2]});
    if (tris.empty())
        return {};

    rcContext ctx(false);
    const float* verts = input.vertices.data();
    const int nverts = static_cast<int>(input.vertices.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    HeightfieldPtr solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the voxel grid; raise cellSize";
        return {};
    }
    // 0 is Recast's unwalkable area. Only triangles within the slope limit get marked, but steep
    // ones are still rasterised so that they block the way.
    std::vector<unsigned char> areas(size_t(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb)) {
        error = "rasterising the triangles failed";
        return {};
    }
    // The order matters: low obstacles within the climb become walkable first, so the ledge filter
    // can still reject those that stand at a drop.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact heightfield failed";
        return {};
    }
    solid.reset();
    // Erosion keeps the agent's centre a radius away from walls and edges, and the regions are
    // grown from the distance field, so the three calls must run in this order.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building the walkable regions failed";
        return {};
    }
    ContoursPtr cset(rcAllocContourSet());
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building the polygons failed; lower NavBake::kTileCells";
        return {};
    }
    // A tile with only unwalkable ground is no failure; Detour would refuse an empty mesh and so
    // end the whole bake.
    if (pmesh->npolys == 0)
        return {};
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "building the height detail failed";
        return {};
    }
    // Recast leaves the flags at 0, and Detour's default query filter passes only polygons with an
    // included flag set.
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
    // Unlike their namesakes in cfg, these are in world units, not cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // These are pmesh's bounds, not cfg's, because Recast has already taken the border off them.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour refused a tile (more than 65,535 vertices? lower NavBake::kTileCells)";
        return {};
    }
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

// Rebuilds nav from the packed bytes, checking sizes against what is really there. When it returns
// false, nav may already hold some of the tiles.
bool NavBake::load(const std::vector<unsigned char>& mesh, dtNavMesh& nav) {
    PackedHeader header{};
    if (mesh.size() < sizeof header)
        return false;
    std::memcpy(&header, mesh.data(), sizeof header);
    // Bounds first: Detour would try to allocate whatever a damaged header asks for.
    const int64_t tiles = int64_t(header.tilesX) * header.tilesZ;
    // The product is taken in 64 bits, as 65,536 by 65,536 would wrap to 0 in 32.
    if (header.tilesX <= 0 || header.tilesZ <= 0 || tiles > kMaxTiles || header.maxPolys <= 0 ||
        header.maxPolys > 0xffff || header.tileCount <= 0 || header.tileCount > tiles)
        return false;
    dtNavMeshParams params{};
    std::copy(header.origin, header.origin + 3, params.orig);
    params.tileWidth = params.tileHeight = header.tileSize;
    // Room for the whole grid, although tileCount may be smaller because empty tiles are left out
    // of the pack.
    params.maxTiles = header.tilesX * header.tilesZ;
    params.maxPolys = header.maxPolys;
    if (dtStatusFailed(nav.init(&params)))
        return false;
    size_t at = sizeof header;
    for (int i = 0; i < header.tileCount; ++i) {
        PackedTile tile{};
        // The offset never passes mesh.size(), so the subtraction cannot wrap, and comparing with
        // what is left avoids the overflow that adding a huge size could cause.
        if (mesh.size() - at < sizeof tile)
            return false;
        std::memcpy(&tile, mesh.data() + at, sizeof tile);
        at += sizeof tile;
        if (tile.size == 0 || mesh.size() - at < tile.size)
            return false;
        // Detour takes the tile data over and frees it with dtFree.
        auto* owned = static_cast<unsigned char*>(dtAlloc(int(tile.size), DT_ALLOC_PERM));
        std::memcpy(owned, mesh.data() + at, tile.size);
        at += tile.size;
        if (dtStatusFailed(nav.addTile(owned, int(tile.size), DT_TILE_FREE_DATA, 0, nullptr))) {
            // On failure Detour has not taken the data over, so it is still ours to free.
            dtFree(owned);
            return false;
        }
    }
    // Bytes left over mean that the contents do not match the header.
    return at == mesh.size();
}

}  // namespace ww
