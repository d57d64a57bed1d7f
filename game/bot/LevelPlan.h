#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One level of the hunt: forest 1-3 and level 1-10, as the menus count them.
struct PlannedLevel {
    int forest = 1;
    int level = 1;

    bool operator==(const PlannedLevel&) const = default;
};

/// The levels an autoplay run plays, in order, from the `--levels` text: "F:A-B" (forest F, levels A to B),
/// "F:A" (one level) or "all" (the thirty levels, forest by forest).
class LevelPlan {
public:
    /// The plan `text` names, or nothing with the reason in `why` ("--levels needs ...").
    static std::optional<LevelPlan> parse(std::string_view text, std::string& why);

    const std::vector<PlannedLevel>& levels() const { return m_levels; }

private:
    std::vector<PlannedLevel> m_levels;
};

/// "forest 2, level 7".
std::string describe(const PlannedLevel& level);
