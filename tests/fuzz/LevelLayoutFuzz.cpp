// Any bytes as a level layout file: the first byte picks the forest and level it is read as, the rest is
// the file. A layout is either refused with a message or holds everything a level reads from it.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "game/content/LevelLayout.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool finite(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool finite(const LevelPoint& p) {
    return finite(p.position) && std::isfinite(p.yaw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ww::fuzz::nextInput();
    if (size == 0)
        return 0;
    // Forests 0 to 4 and levels 0 to 11, so the numbers out of range are tried too.
    const int forest = data[0] % 5, level = (data[0] / 5) % 12;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const LoadedLevelLayout loaded = LevelLayout::parse(text, "fuzz.json", forest, level);
    ww::fuzz::require(loaded.layout.has_value() != !loaded.error.empty(), "a layout or an error, not both");
    if (!loaded.layout)
        return 0;
    const LevelLayout& layout = *loaded.layout;
    ww::fuzz::require(layout.forest >= 1 && layout.forest <= 3 && layout.level >= 1 &&
                          layout.level <= LevelLayout::kLevelsPerForest,
                      "only the thirty levels load");
    ww::fuzz::require(layout.animals >= 0 && layout.spawnPoints.size() >= size_t(layout.animals) &&
                          layout.innocentPoints.size() >= size_t(layout.animals),
                      "a point for every animal");
    ww::fuzz::require(!layout.wayPoints.empty() && layout.timeLimit >= 1, "way points and a time limit");
    bool allFinite = finite(layout.start);
    for (const LevelPoint& p : layout.spawnPoints)
        allFinite = allFinite && finite(p);
    for (const LevelPoint& p : layout.innocentPoints)
        allFinite = allFinite && finite(p);
    for (const glm::vec3& p : layout.wayPoints)
        allFinite = allFinite && finite(p);
    ww::fuzz::require(allFinite, "every position and yaw is a finite number");
    return 0;
}
