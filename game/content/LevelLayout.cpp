// A layout file is checked field by field before anything of it is used, so a level never reads past the
// end of a list: the first fault found is the error, phrased to name the file, the level and the field.
#include "game/content/LevelLayout.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"

using nlohmann::json;

namespace {

constexpr int kVersion = 1;
/// No count or time in a layout comes near this; it keeps the numbers well inside an int.
constexpr int64_t kLargest = 1000000;

/// A number that a float holds: finite, and no larger than a float's range (1e300 is a finite double but
/// would become an infinite position).
bool isFloat(const json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

/// Reads one layout document; the first fault it meets is kept in `error`.
class Reader {
public:
    Reader(const std::string& file, int forest, int level) : m_file(file), m_forest(forest), m_level(level) {}

    std::string error;

    bool fail(std::string_view field, std::string_view problem) {
        error = fmt::format("LevelLayout: {} (forest {}, level {}): \"{}\" {}", m_file, m_forest, m_level,
                            field, problem);
        return false;
    }
    bool failFile(std::string_view problem) {
        error = fmt::format("LevelLayout: {} (forest {}, level {}): {}", m_file, m_forest, m_level, problem);
        return false;
    }

    /// A whole number from `least` to kLargest; `what` says what is wrong otherwise.
    bool wholeNumber(const json& doc, const char* field, int least, std::string_view what, int& out) {
        const auto it = doc.find(field);
        if (it == doc.end())
            return fail(field, "is missing");
        if (!it->is_number_integer() || it->get<int64_t>() < least || it->get<int64_t>() > kLargest)
            return fail(field, what);
        out = it->get<int>();
        return true;
    }

    /// The same, or `fallback` when the field is absent.
    bool optionalWholeNumber(const json& doc, const char* field, int least, std::string_view what,
                             int fallback, int& out) {
        out = fallback;
        return !doc.contains(field) || wholeNumber(doc, field, least, what, out);
    }

    bool position(const json& node, const std::string& field, glm::vec3& out) {
        if (!node.is_array() || node.size() != 3)
            return fail(field, "must be three numbers [x, y, z]");
        for (size_t i = 0; i < 3; ++i) {
            if (!isFloat(node[i]))
                return fail(field, "must be three numbers [x, y, z]");
            out[int(i)] = node[i].get<float>();
        }
        return true;
    }

    bool point(const json& node, const std::string& field, LevelPoint& out) {
        if (!node.is_object() || !node.contains("at") || !node.contains("yaw"))
            return fail(field, "must be a point {\"at\": [x, y, z], \"yaw\": degrees}");
        if (!isFloat(node["yaw"]))
            return fail(field + ".yaw", "must be a number of degrees");
        out.yaw = node["yaw"].get<float>();
        return position(node["at"], field + ".at", out.position);
    }

    bool pointList(const json& doc, const char* field, std::vector<LevelPoint>& out) {
        const auto it = doc.find(field);
        if (it == doc.end())
            return fail(field, "is missing");
        if (!it->is_array())
            return fail(field, "must be a list of points");
        out.resize(it->size());
        for (size_t i = 0; i < it->size(); ++i)
            if (!point((*it)[i], fmt::format("{}[{}]", field, i), out[i]))
                return false;
        return true;
    }

    bool positionList(const json& doc, const char* field, std::vector<glm::vec3>& out) {
        const auto it = doc.find(field);
        if (it == doc.end())
            return fail(field, "is missing");
        if (!it->is_array() || it->empty())
            return fail(field, "must be a list of at least one [x, y, z]");
        out.resize(it->size());
        for (size_t i = 0; i < it->size(); ++i)
            if (!position((*it)[i], fmt::format("{}[{}]", field, i), out[i]))
                return false;
        return true;
    }

    /// `field` must hold `expected`, the number the file's name gives.
    bool matches(const json& doc, const char* field, int expected) {
        int value = 0;
        if (!wholeNumber(doc, field, 0, "must be a whole number", value))
            return false;
        return value == expected ||
               fail(field, fmt::format("is {} but the file holds {} {}", value, field, expected));
    }

    /// At least one point of `field` for every huntable animal.
    bool onePerAnimal(const char* field, size_t points, int animals) {
        return points >= size_t(animals) ||
               fail(field, fmt::format("has {} points for {} animals; a layout needs one for every animal",
                                       points, animals));
    }

    bool read(const json& doc, LevelLayout& layout) {
        if (!doc.is_object())
            return failFile("is not a JSON object");
        int version = 0;
        if (!wholeNumber(doc, "version", 0, "must be a whole number", version))
            return false;
        if (version != kVersion)
            return fail("version", fmt::format("is {}; this game reads version {}", version, kVersion));
        if (!matches(doc, "forest", m_forest) || !matches(doc, "level", m_level))
            return false;
        if (!doc.contains("start"))
            return fail("start", "is missing");
        const size_t index = size_t(m_level - 1);
        return point(doc["start"], "start", layout.start) &&
               pointList(doc, "spawnPoints", layout.spawnPoints) &&
               pointList(doc, "innocentPoints", layout.innocentPoints) &&
               positionList(doc, "wayPoints", layout.wayPoints) &&
               optionalWholeNumber(doc, "animals", 0, "must be a whole number from 0",
                                   LevelLayout::kLevelAnimals[index], layout.animals) &&
               optionalWholeNumber(doc, "timeLimit", 1, "must be a whole number of seconds from 1",
                                   LevelLayout::kGameTimeArray[index], layout.timeLimit) &&
               onePerAnimal("spawnPoints", layout.spawnPoints.size(), layout.animals) &&
               onePerAnimal("innocentPoints", layout.innocentPoints.size(), layout.animals);
    }

private:
    const std::string& m_file;
    int m_forest;
    int m_level;
};

}  // namespace

std::string LevelLayout::fileOf(int forest, int level) {
    return fmt::format("levels/forest{}/level{:02}.json", forest, level);
}

LoadedLevelLayout LevelLayout::load(int forest, int level) {
    const std::string file = fileOf(forest, level);
    const auto text = ww::FileSystem::readText(ww::FileSystem::join(ww::Paths::assetsDir(), file));
    if (!text) {
        Reader reader(file, forest, level);
        reader.failFile("cannot be read; every level of the three forests needs its layout file");
        return {std::nullopt, reader.error};
    }
    return parse(*text, file, forest, level);
}

LoadedLevelLayout LevelLayout::parse(std::string_view text, const std::string& file, int forest, int level) {
    Reader reader(file, forest, level);
    if (forest < 1 || forest > 3 || level < 1 || level > kLevelsPerForest) {
        reader.failFile("there is no such level: forests are 1 to 3, levels 1 to 10");
        return {std::nullopt, reader.error};
    }
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        reader.failFile("is not valid JSON");
        return {std::nullopt, reader.error};
    }
    LevelLayout layout;
    layout.forest = forest;
    layout.level = level;
    if (!reader.read(doc, layout))
        return {std::nullopt, reader.error};
    return {std::move(layout), {}};
}
