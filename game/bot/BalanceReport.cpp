// The charts are plain SVG written by hand: one group of bars per forest, a bar per level, the limit drawn
// as a tick over the time bar so a designer sees at a glance how much slack each level leaves.

#include "game/bot/BalanceReport.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "game/core/SceneNames.h"

namespace {

// Chart geometry in SVG user units. The margins leave a plot area of 600 - 52 - 12 = 536 by 260 -
// 40 - 34 = 186; the title sits in the top margin, the axis labels in the left one and the level
// numbers in the bottom one.
constexpr float kChartWidth = 600.0f, kChartHeight = 260.0f, kLeft = 52.0f, kRight = 12.0f, kTop = 40.0f,
                kBottom = 34.0f;
constexpr const char* kWonColour = "#4f8a3c";
constexpr const char* kLostColour = "#c0392b";
constexpr const char* kLimitColour = "#2c3e50";
constexpr const char* kGridColour = "#e3e3e3";

/// A round step for the value axis, so that `top` takes at most six of them.
float axisStep(float top) {
    // The steps must stay in ascending order, since the first that fits is taken. For a top of
    // 97.2, 10 would need 9.72 steps, so 20 is chosen.
    for (float step : {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 30.0f, 60.0f, 120.0f, 250.0f, 500.0f, 1000.0f})
        if (top / step <= 6.0f)
            return step;
    return top / 6.0f;
}

// Works character by character, so the ampersand of a replacement is never escaped a second time.
// A single quote passes unchanged, so the result suits element text and double-quoted attributes
// only.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

/// What one chart draws of a level: the bar's height and, for the time chart, the limit's.
struct Bar {
    // Borrowed from the report's own list, so a bar must not outlive the call that draws it.
    const LevelRecord* record;
    float value;
    // Zero means no limit, and no tick is drawn.
    float limit;
};

/// A bar chart of `bars` (levels 1-10 along the bottom) with its title and unit: each bar carries its value,
/// limits are drawn as ticks over the bars, the value axis has round grid lines up to `leastTop` at least.
std::string chart(const std::string& title, const std::string& unit, const std::vector<Bar>& bars,
                  float leastTop) {
    // Dividing by 1.08 cancels the headroom added below, so the headroom applies to the data and
    // not to the least height asked for.
    float top = leastTop / 1.08f;
    // Limits count as well as values, so a tick far above its bar still falls inside the plot.
    for (const Bar& b : bars)
        top = std::max({top, b.value, b.limit});
    const float step = axisStep(std::max(top, 1.0f) * 1.08f);
    // Rounds the axis up to a whole number of steps. With a highest value of 90, 90 * 1.08 = 97.2,
    // the step is 20 and the axis ends at 100. The floor of 1 keeps the divisions by the axis top
    // away from zero.
    top = step * std::ceil(std::max(top, 1.0f) * 1.08f / step);
    const float plotW = kChartWidth - kLeft - kRight, plotH = kChartHeight - kTop - kBottom;
    const float base = kTop + plotH, slot = plotW / 10.0f;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<text x=\"{2}\" y=\"20\" font-size=\"15\" font-weight=\"bold\">{3}</text>\n",
        kChartWidth, kChartHeight, kLeft, escaped(title));
    // The small tolerance keeps the topmost grid line when repeated float additions land slightly
    // above the top.
    for (float v = 0.0f; v <= top + 0.01f; v += step) {
        // SVG's y grows downward, so heights are subtracted from the base line at 226. On an axis
        // up to 100, a value of 50 lies at 226 - 93 = 133.
        const float y = base - plotH * v / top;
        svg += fmt::format(
            "<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\"/>\n"
            "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"11\" text-anchor=\"end\">{:.0f} {}</text>\n",
            kLeft, y, kLeft + plotW, y, v == 0.0f ? "#888" : kGridColour, kLeft - 6, y + 4, v, unit);
    }
    for (const Bar& b : bars) {
        const int level = b.record->level.level;
        // The level number, not the position in the list, picks the slot, so unplayed levels leave
        // gaps. Level 3 starts at 52 + 2 * 53.6 + 10.72 = 169.92. A level above 10 would be drawn
        // past the right edge.
        const float x = kLeft + slot * float(level - 1) + slot * 0.2f, width = slot * 0.6f;
        const float h = plotH * b.value / top;
        const float y = base - h;
        svg += fmt::format(
            "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\">"
            "<title>level {}: {:.1f} {}{}</title></rect>\n",
            x, y, width, h, b.record->won ? kWonColour : kLostColour, level, b.value, unit,
            b.record->won ? "" : " (lost: " + escaped(b.record->why) + ")");
        float labelY = y - 4;
        // The tick comes after the bar because SVG paints in document order. A label that would
        // cross it is lifted to 5 units above it: with the tick at 100 and the bar's top at 108,
        // the label moves from 104 to 95.
        if (b.limit > 0.0f) {
            const float ly = base - plotH * b.limit / top;
            svg += fmt::format(
                "<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" "
                "stroke-width=\"3\"/>\n",
                x - 3, ly, x + width + 3, ly, kLimitColour);
            // The value goes under the tick when the bar nearly reaches it.
            if (labelY > ly - 2 && labelY < ly + 14)
                labelY = std::min(ly - 5, labelY);
        }
        svg += fmt::format(
            "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"11\" text-anchor=\"middle\">{:.0f}</text>\n",
            x + width / 2, labelY, b.value);
        if (!b.record->won)
            svg += fmt::format(
                "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"12\" font-weight=\"bold\" fill=\"{}\" "
                "text-anchor=\"middle\">LOST</text>\n",
                x + width / 2, labelY - 13, kLostColour);
        svg +=
            fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"11\" text-anchor=\"middle\">{}</text>\n",
                        x + width / 2, base + 15, level);
    }
    svg +=
        fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"11\" text-anchor=\"middle\">level</text>\n",
                    kLeft + plotW / 2, base + 29);
    return svg + "</svg>\n";
}

// Needs at least one record, because the summary reads the front and the back. These are the first
// and last in the order added, which need not be the lowest and highest level.
std::string forestSection(int forest, const std::vector<const LevelRecord*>& records) {
    std::vector<Bar> time, damage;
    std::string rows;
    for (const LevelRecord* r : records) {
        time.push_back({r, r->timeUsed, r->timeLimit + r->extraTime});
        // Damage has no limit, so zero suppresses the tick.
        damage.push_back({r, r->damageTaken, 0.0f});
        int fired = 0, hits = 0;
        for (const LevelRecord::Shots& s : r->shots) {
            fired += s.fired;
            hits += s.hits;
        }
        // Extra time is shown apart from the plain limit, as in "70.0 / 60 + 30", whereas the
        // chart's tick stands at their sum. The row's class is what the page's style sheet
        // colours.
        rows += fmt::format(
            "<tr class=\"{}\"><td>{}</td><td>{}</td><td>{}</td><td>{:.1f} / {:.0f}{}</td><td>{} / {}</td>"
            "<td>{:.0f}</td><td>{} &rarr; {}</td><td>{} of {}</td></tr>\n",
            r->won ? "won" : "lost", r->level.level, r->won ? "won" : "lost", escaped(r->why), r->timeUsed,
            r->timeLimit, r->extraTime > 0.0f ? fmt::format(" + {:.0f}", r->extraTime) : "", hits, fired,
            r->damageTaken, r->coinsBefore, r->coinsAfter, r->animalsLeft, r->animals);
    }
    int won = 0;
    float lost = 0.0f;
    for (const LevelRecord* r : records) {
        won += r->won ? 1 : 0;
        lost += r->damageTaken;
    }
    const LevelRecord& first = *records.front();
    const LevelRecord& last = *records.back();
    // Percentage of the whole time allowed: 45 s of 60 + 30 gives 50 %. A record without a limit
    // yields 0 instead of a division by zero.
    auto share = [](const LevelRecord& r) {
        return r.timeLimit > 0.0f ? 100.0f * r.timeUsed / (r.timeLimit + r.extraTime) : 0.0f;
    };
    const std::string summary = fmt::format(
        "{} of {} level(s) won; level {} took {:.0f} s ({:.0f} % of its time), level {} {:.0f} s ({:.0f} %); "
        "{:.0f} hit points lost in all.",
        won, records.size(), first.level.level, first.timeUsed, share(first), last.level.level, last.timeUsed,
        share(last), lost);
    return fmt::format(
        "<h2>Forest {}</h2>\n<p>{}</p>\n<div class=\"charts\">\n{}{}</div>\n"
        "<table><tr><th>level</th><th>result</th><th>why</th><th>time used / limit (s)</th>"
        "<th>hits / shots</th><th>damage taken</th><th>coins</th><th>animals left</th></tr>\n{}</table>\n",
        forest, summary, chart("Time used (bar) against the limit (dark tick), seconds", "s", time, 60.0f),
        chart("Damage taken, hit points (of 1000)", "hp", damage, 100.0f), rows);
}

}  // namespace

// Adding may reallocate the list, so pointers or references to single records don't survive this
// call.
void BalanceReport::add(LevelRecord record) {
    m_records.push_back(std::move(record));
}

std::string BalanceReport::json() const {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRecord& r : m_records) {
        nlohmann::json shots = nlohmann::json::array();
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        for (const LevelRecord::Shots& s : r.shots)
            shots.push_back({{"weapon", s.weapon}, {"fired", s.fired}, {"hits", s.hits}});
        levels.push_back({{"forest", r.level.forest},
                          {"level", r.level.level},
                          {"won", r.won},
                          {"why", r.why},
                          {"timeUsed", r.timeUsed},
                          {"timeLimit", r.timeLimit},
                          {"extraTime", r.extraTime},
                          {"shots", shots},
                          {"damageTaken", r.damageTaken},
                          {"coinsBefore", r.coinsBefore},
                          {"coinsAfter", r.coinsAfter},
                          {"animals", r.animals},
                          {"animalsLeft", r.animalsLeft}});
    }
    // The library's default object type sorts its keys, so the output order differs from the order
    // written here. Text that is not valid UTF-8 makes the dump throw.
    return nlohmann::json{{"version", 1}, {"levels", levels}}.dump(2) + "\n";
}

std::string BalanceReport::html() const {
    int won = 0;
    for (const LevelRecord& r : m_records)
        won += r.won ? 1 : 0;
    std::string body;
    // Sections follow forest numbers whatever order the levels were played in. A record with a
    // forest outside this range counts in the totals but gets no section.
    for (int forest = 1; forest <= SceneNames::kForests; ++forest) {
        std::vector<const LevelRecord*> inForest;
        for (const LevelRecord& r : m_records)
            if (r.level.forest == forest)
                inForest.push_back(&r);
        if (!inForest.empty())
            body += forestSection(forest, inForest);
    }
    // Doubled braces are literal braces to fmt. The sections go in as an argument, so braces
    // inside them are not read as placeholders.
    return fmt::format(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Wildwood Hunt: balance</title>\n"
        "<style>body{{font-family:sans-serif;margin:24px;color:#222}} "
        ".charts{{display:flex;flex-wrap:wrap;gap:16px}}"
        " table{{border-collapse:collapse;margin-bottom:24px}} td,th{{border:1px solid #ccc;padding:3px 8px;"
        "font-size:13px}} tr.lost td{{background:#f8d7d3}}</style></head>\n<body>\n"
        "<h1>Balance of the autoplay run</h1>\n<p>{} of {} levels won. Green bars: levels won; red bars "
        "marked "
        "LOST: levels lost (the table says why). Time limits include any extra time bought with a video."
        "</p>\n{}</body></html>\n",
        won, m_records.size(), body);
}

bool BalanceReport::write(const std::string& dir, std::string& why) const {
    // Both texts are built before the first write. The JSON goes first, so if the HTML then fails,
    // the new JSON file stays in place.
    for (const auto& [name, text] : {std::pair{"balance.json", json()}, std::pair{"balance.html", html()}}) {
        const ww::WriteResult result = ww::FileSystem::writeTextAtomic(ww::FileSystem::join(dir, name), text);
        if (!result.error.empty()) {
            why = std::string(name) + ": " + result.error;
            return false;
        }
    }
    return true;
}
