// The charts are plain SVG written by hand: one group of bars per forest, a bar per level, the limit drawn
// as a tick over the time bar so a designer sees at a glance how much slack each level leaves.

#include "game/bot/BalanceReport.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "game/core/SceneNames.h"

namespace {

constexpr float kChartWidth = 640.0f, kChartHeight = 220.0f, kMargin = 44.0f;
constexpr const char* kWonColour = "#4f8a3c";
constexpr const char* kLostColour = "#c0392b";
constexpr const char* kLimitColour = "#2c3e50";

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
    const LevelRecord* record;
    float value;
    float limit;
};

/// A bar chart of `bars` (levels 1-10 along the bottom) with its title and unit; limits drawn as ticks.
std::string chart(const std::string& title, const std::string& unit, const std::vector<Bar>& bars) {
    float top = 1.0f;
    for (const Bar& b : bars)
        top = std::max({top, b.value, b.limit});
    top *= 1.1f;
    const float plotW = kChartWidth - 2 * kMargin, plotH = kChartHeight - 2 * kMargin;
    const float slot = plotW / 10.0f;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<text x=\"{2}\" y=\"22\" font-size=\"15\" font-weight=\"bold\">{3}</text>\n"
        "<line x1=\"{2}\" y1=\"{4}\" x2=\"{5}\" y2=\"{4}\" stroke=\"#888\"/>\n"
        "<text x=\"4\" y=\"{6}\" font-size=\"11\">{7}</text>\n"
        "<text x=\"4\" y=\"{4}\" font-size=\"11\">0</text>\n",
        kChartWidth, kChartHeight, kMargin, escaped(title), kMargin + plotH, kMargin + plotW, kMargin + 4,
        fmt::format("{:.0f} {}", top, unit));
    for (const Bar& b : bars) {
        const int level = b.record->level.level;
        const float x = kMargin + slot * float(level - 1) + slot * 0.2f;
        const float h = plotH * b.value / top;
        const float y = kMargin + plotH - h;
        svg += fmt::format(
            "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\">"
            "<title>level {}: {:.1f} {}{}</title></rect>\n",
            x, y, slot * 0.6f, h, b.record->won ? kWonColour : kLostColour, level, b.value, unit,
            b.record->won ? "" : " (lost: " + escaped(b.record->why) + ")");
        if (b.limit > 0.0f) {
            const float ly = kMargin + plotH - plotH * b.limit / top;
            svg += fmt::format(
                "<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" "
                "stroke-width=\"3\"/>\n",
                x - 3, ly, x + slot * 0.6f + 3, ly, kLimitColour);
        }
        if (!b.record->won)
            svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"12\" fill=\"{}\">LOST</text>\n",
                               x - 2, y - 4, kLostColour);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"11\">{}</text>\n", x + slot * 0.2f,
                           kMargin + plotH + 16, level);
    }
    return svg + "</svg>\n";
}

std::string forestSection(int forest, const std::vector<const LevelRecord*>& records) {
    std::vector<Bar> time, damage;
    std::string rows;
    for (const LevelRecord* r : records) {
        time.push_back({r, r->timeUsed, r->timeLimit + r->extraTime});
        damage.push_back({r, r->damageTaken, 0.0f});
        int fired = 0, hits = 0;
        for (const LevelRecord::Shots& s : r->shots) {
            fired += s.fired;
            hits += s.hits;
        }
        rows += fmt::format(
            "<tr class=\"{}\"><td>{}</td><td>{}</td><td>{}</td><td>{:.1f} / {:.0f}{}</td><td>{} / {}</td>"
            "<td>{:.0f}</td><td>{} &rarr; {}</td><td>{} of {}</td></tr>\n",
            r->won ? "won" : "lost", r->level.level, r->won ? "won" : "lost", escaped(r->why), r->timeUsed,
            r->timeLimit, r->extraTime > 0.0f ? fmt::format(" + {:.0f}", r->extraTime) : "", hits, fired,
            r->damageTaken, r->coinsBefore, r->coinsAfter, r->animalsLeft, r->animals);
    }
    return fmt::format(
        "<h2>Forest {}</h2>\n<div class=\"charts\">\n{}{}</div>\n"
        "<table><tr><th>level</th><th>result</th><th>why</th><th>time used / limit (s)</th>"
        "<th>hits / shots</th><th>damage taken</th><th>coins</th><th>animals left</th></tr>\n{}</table>\n",
        forest, chart("Time used against the limit (bar: used, dark tick: limit)", "s", time),
        chart("Damage taken", "hp", damage), rows);
}

}  // namespace

void BalanceReport::add(LevelRecord record) {
    m_records.push_back(std::move(record));
}

std::string BalanceReport::json() const {
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRecord& r : m_records) {
        nlohmann::json shots = nlohmann::json::array();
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
    return nlohmann::json{{"version", 1}, {"levels", levels}}.dump(2) + "\n";
}

std::string BalanceReport::html() const {
    int won = 0;
    for (const LevelRecord& r : m_records)
        won += r.won ? 1 : 0;
    std::string body;
    for (int forest = 1; forest <= SceneNames::kForests; ++forest) {
        std::vector<const LevelRecord*> inForest;
        for (const LevelRecord& r : m_records)
            if (r.level.forest == forest)
                inForest.push_back(&r);
        if (!inForest.empty())
            body += forestSection(forest, inForest);
    }
    return fmt::format(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Wildwood Hunt: balance</title>\n"
        "<style>body{{font-family:sans-serif;margin:24px;color:#222}} .charts{{display:flex;flex-wrap:wrap}}"
        " table{{border-collapse:collapse;margin-bottom:24px}} td,th{{border:1px solid #ccc;padding:3px 8px;"
        "font-size:13px}} tr.lost td{{background:#f8d7d3}}</style></head>\n<body>\n"
        "<h1>Balance of the autoplay run</h1>\n<p>{} of {} levels won. Bars in green were won, in red lost."
        "</p>\n{}</body></html>\n",
        won, m_records.size(), body);
}

bool BalanceReport::write(const std::string& dir, std::string& why) const {
    for (const auto& [name, text] : {std::pair{"balance.json", json()}, std::pair{"balance.html", html()}}) {
        const ww::WriteResult result = ww::FileSystem::writeTextAtomic(ww::FileSystem::join(dir, name), text);
        if (!result.error.empty()) {
            why = std::string(name) + ": " + result.error;
            return false;
        }
    }
    return true;
}
