/*
 * Splits the `--levels` text at its first colon and dash and range-checks each number, so a
 * returned plan holds at least one level, in ascending order.
 */
#include "game/bot/LevelPlan.h"

#include <charconv>

#include "game/content/LevelLayout.h"
#include "game/core/SceneNames.h"

namespace {

std::optional<int> whole(std::string_view text, int low, int high) {
    int v = 0;
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing text such as "3x", which from_chars alone would read as 3; a
    // number too big for int fails through `ec`.
    if (text.empty() || ec != std::errc() || at != text.data() + text.size() || v < low || v > high)
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<LevelPlan> LevelPlan::parse(std::string_view text, std::string& why) {
    constexpr int kLevels = LevelLayout::kLevelsPerForest;
    LevelPlan plan;
    if (text == "all") {
        for (int forest = 1; forest <= SceneNames::kForests; ++forest)
            for (int level = 1; level <= kLevels; ++level)
                plan.m_levels.push_back({forest, level});
        return plan;
    }
    const size_t colon = text.find(':');
    // With no colon the range is empty, so `first` fails and "2" alone is refused.
    const std::string_view range = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const size_t dash = range.find('-');
    const auto forest = whole(text.substr(0, colon), 1, SceneNames::kForests);
    const auto first = whole(range.substr(0, dash), 1, kLevels);
    // "2:4" gives 4 to 4, while "2:4-" is refused because the text after the dash is empty.
    const auto last = dash == std::string_view::npos ? first : whole(range.substr(dash + 1), 1, kLevels);
    if (!forest || !first || !last || *last < *first) {
        why = "--levels needs F:A-B (forest 1-" + std::to_string(SceneNames::kForests) + ", levels 1-" +
              std::to_string(kLevels) + " with A <= B), F:A or all, not \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    for (int level = *first; level <= *last; ++level)
        plan.m_levels.push_back({*forest, level});
    return plan;
}

std::string describe(const PlannedLevel& level) {
    return "forest " + std::to_string(level.forest) + ", level " + std::to_string(level.level);
}
