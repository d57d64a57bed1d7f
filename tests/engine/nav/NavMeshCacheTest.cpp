/*
 * Checks that a baked navigation mesh is stored on disk, read back for the same geometry and
 * settings, and replaced when the file cannot be used. The fixture's constructor does the first
 * bake, which fills the cache and records the polygon count. Tests then change the settings, the
 * folder or the file's bytes and bake again, telling a cache hit from a real bake by
 * lastBakeFromCache and the log. The damage cases each aim at a different check of the reader, and
 * the polygon count shows that the mesh baked afterwards matches the first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/support/TestEngine.h"

using namespace ww;

namespace {

// Heights stay within 1.2 m of zero, so the fixture's rock, from y = -2 to y = 4, passes right
// through the ground.
float hills(float x, float z) {
    return 1.2f * std::sin(x / 5.0f) * std::cos(z / 7.0f);
}

/// A 30 m square of hills with a rock, baked once so its mesh is in the data directory's cache.
class NavMeshCacheTest : public ::testing::Test {
protected:
    NavMeshCacheTest() {
        test::Triangles t = test::groundGrid(30.0f, 1.0f, hills);
        test::addBox(t, {-3, -2, -3}, {3, 4, 3});
        t.addTo(mesh());
        EXPECT_TRUE(mesh().bake());
        // Needs a data directory that holds no mesh for this geometry yet; a hit here would leave
        // the later tests without a fresh bake to compare with.
        EXPECT_FALSE(mesh().lastBakeFromCache());
        m_polygons = mesh().polygonCount();
    }

    NavMesh& mesh() { return world.scene().service<NavMesh>(); }

    /// The one cached file.
    std::string cachedFile() const {
        // Each directory entry counts, so a leftover file beside the mesh would fail the
        // expectation too.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(mesh_dir()))
            files.push_back(entry.path().string());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::string() : files.front();
    }
    std::string mesh_dir() const { return world.dataDir().file("navmesh"); }

    // The result is dereferenced unchecked, so the path must be that of a readable file.
    std::string bytes(const std::string& path) const { return *FileSystem::readText(path); }
    void overwrite(const std::string& path, const std::string& data) const {
        // The stream is a temporary, so the data is flushed and the file closed by the end of the
        // statement, before the next bake opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    }

    test::TestEngine world;
    int m_polygons = 0;
};

TEST_F(NavMeshCacheTest, TheSecondBakeOfTheSameGeometryReadsTheCachedMesh) {
    const std::string file = cachedFile();
    EXPECT_EQ(file.substr(file.size() - 8), ".navmesh");
    // The ground at (4, 5) is about 0.65 m high, so the point lies some 1.35 m above it, well
    // within the 3 m limit and clear of the rock's side at x = 3.
    const auto before = mesh().samplePosition({4, 2, 5}, 3.0f);
    ASSERT_TRUE(before.has_value());
    Log::clearCaptured();
    ASSERT_TRUE(mesh().bake());
    EXPECT_TRUE(mesh().lastBakeFromCache());
    EXPECT_TRUE(Log::contains("read from the cache"));
    EXPECT_EQ(mesh().polygonCount(), m_polygons);
    // Compared exactly: the cached mesh must give the very same point, not just a near one.
    EXPECT_EQ(mesh().samplePosition({4, 2, 5}, 3.0f), before);
}

TEST_F(NavMeshCacheTest, OtherSettingsAreAnotherFile) {
    NavMeshSettings s = mesh().settings();
    // The radius is part of what identifies a cached mesh, so this bake misses and adds a second
    // file while the first one stays.
    s.agentRadius = 0.8f;
    mesh().setSettings(s);
    ASSERT_TRUE(mesh().bake());
    EXPECT_FALSE(mesh().lastBakeFromCache());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mesh_dir()), {}), 2);
}

TEST_F(NavMeshCacheTest, WithoutACacheFolderNothingIsWritten) {
    // The constructor's bake has already made the folder; unless it goes first, the last check
    // would find it whatever this bake does.
    std::filesystem::remove_all(mesh_dir());
    mesh().setCacheDirectory("");
    ASSERT_TRUE(mesh().bake());
    EXPECT_FALSE(mesh().lastBakeFromCache());
    EXPECT_FALSE(std::filesystem::exists(mesh_dir()));
}

/// A way of spoiling the cached file, and what the warning says of it.
struct Damage {
    const char* what;
    // Gets the whole file's bytes and returns what is to be written in their place.
    std::function<std::string(std::string)> spoil;
    const char* warning;
};

class DamagedCache : public NavMeshCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCache, IsIgnoredWithAWarningAndBakedAgain) {
    const std::string file = cachedFile();
    // The file keeps its name, so the next bake still finds it and has to judge it by its content.
    overwrite(file, GetParam().spoil(bytes(file)));
    // Drops the messages of the constructor's bake, so the warnings checked below come from the
    // damaged file.
    Log::clearCaptured();
    ASSERT_TRUE(mesh().bake());
    EXPECT_FALSE(mesh().lastBakeFromCache());
    EXPECT_TRUE(Log::contains("ignored the cached mesh")) << GetParam().what;
    EXPECT_TRUE(Log::contains(GetParam().warning)) << GetParam().what;
    EXPECT_EQ(mesh().polygonCount(), m_polygons);
    // Written again whole: the next bake reads it.
    ASSERT_TRUE(mesh().bake());
    EXPECT_TRUE(mesh().lastBakeFromCache());
}

/// The header: magic (4 bytes), version (4), hash (8), size (8), checksum (8).
constexpr size_t kHeader = 32;

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCache,
    ::testing::Values(
        Damage{"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }, "bytes of data"},
        Damage{"empty", [](std::string) { return std::string(); }, "shorter than its header"},
        Damage{"a flipped data byte",
               [](std::string b) {
                   // Lands past the header for a file longer than 48 bytes: with 960 bytes it
                   // changes byte 32 + 320 = 352. The header stays intact, so it is left to the
                   // checksum to notice.
                   b[kHeader + b.size() / 3] ^= 0x5a;
                   return b;
               },
               "does not match its checksum"},
        Damage{"another file", [](std::string b) { return "PNG!" + b.substr(4); }, "not a navigation mesh"},
        Damage{"an older format",
               [](std::string b) {
                   // Offset 4 is the first byte of the version field; one more than the reader's
                   // own number makes the two differ.
                   b[4] = char(NavMeshCache::kVersion + 1);
                   return b;
               },
               "format version"},
        Damage{"stale: baked from other geometry",
               [](std::string b) {
                   // Offset 8 begins the stored hash. The file name still fits the geometry, so
                   // the file is opened and the hash inside disagrees.
                   b[8] ^= 0x01;
                   return b;
               },
               "baked from other geometry or settings"}));

TEST_F(NavMeshCacheTest, AWholeFileThatDetourRefusesIsBakedAgain) {
    // Header and checksum in order, but the data is not a Detour tile.
    const std::string file = cachedFile();
    // The file's stem is its hash in hexadecimal, so a stem of 00ff would give 255. Writing the
    // same hash into the new header gets the file past the check for stale geometry.
    const std::string name = std::filesystem::path(file).stem().string();
    ASSERT_TRUE(NavMeshCache::write(file, std::stoull(name, nullptr, 16), std::vector<unsigned char>(64, 7)));
    Log::clearCaptured();
    ASSERT_TRUE(mesh().bake());
    EXPECT_FALSE(mesh().lastBakeFromCache());
    EXPECT_TRUE(Log::contains("Detour refused the cached mesh; baking again"));
    EXPECT_EQ(mesh().polygonCount(), m_polygons);
}

}  // namespace
