/*
 * Reads the sandbox's settings from the object at ads.sandbox in a JSON text. parse() starts from
 * the defaults and lets each reader overwrite what the text sets properly, so one bad number costs
 * that number and not the rest. Unreadable files and text that is not a JSON object give the
 * defaults with a warning, while a missing sandbox section gives them silently.
 */
#include "engine/sdk/AdSandboxSettings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace ww {

namespace {

using nlohmann::json;

/// Sets `out` from the number at `key` of `object` when it is one within [low, high]; warns otherwise.
void readNumber(const json& object, const char* key, double low, double high, double& out) {
    auto it = object.find(key);
    if (it == object.end())
        return;
    // The type is tested first because get<double>() throws on a value that is not a number. Both
    // bounds are allowed: a fillRate of 0 or 1 is kept, 1.5 is not.
    if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        Log::warning("Ad sandbox settings: \"{}\" must be a number from {} to {}; keeping {}", key, low, high,
                     out);
        return;
    }
    out = it->get<double>();
}

void readFill(const json& sandbox, const char* network, AdSandboxSettings::Fill& fill) {
    auto it = sandbox.find(network);
    if (it == sandbox.end() || !it->is_object())
        return;
    readNumber(*it, "fillRate", 0.0, 1.0, fill.fillRate);
    auto script = it->find("script");
    if (script == it->end() || !script->is_array())
        return;
    // Bad steps are left out and the rest close up: "fill", "x", "fail" gives true, false.
    for (const json& step : *script) {
        if (step == "fill" || step == "fail")
            fill.script.push_back(step == "fill");
        else
            Log::warning("Ad sandbox settings: a {} script step is \"fill\" or \"fail\", not {}; skipped",
                         network, step.dump());
    }
}

void readPlacements(const json& sandbox, std::vector<std::pair<std::string, bool>>& placements) {
    auto video = sandbox.find("video");
    if (video == sandbox.end() || !video->is_object() || !video->contains("placements"))
        return;
    const json& listed = (*video)["placements"];
    if (!listed.is_object()) {
        Log::warning("Ad sandbox settings: \"placements\" maps names to \"interstitial\" or \"rewarded\"");
        return;
    }
    // Cleared only once the new list is known to be an object. It replaces the defaults as a
    // whole, so an empty object leaves no placements.
    placements.clear();
    for (const auto& [name, kind] : listed.items())
        placements.emplace_back(name, kind == "rewarded");
}

}  // namespace

AdSandboxSettings AdSandboxSettings::parse(std::string_view text) {
    AdSandboxSettings settings;
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::warning("Ad sandbox settings: the settings are not a JSON object; using the defaults");
        return settings;
    }
    auto ads = root.find("ads");
    // Each key is checked before it is read, since operator[] on a const json must not be given a
    // missing key.
    if (ads == root.end() || !ads->is_object() || !ads->contains("sandbox") || !(*ads)["sandbox"].is_object())
        return settings;
    const json& sandbox = (*ads)["sandbox"];
    readNumber(sandbox, "loadSeconds", 0.0, 60.0, settings.loadSeconds);
    readNumber(sandbox, "interstitialCloseSeconds", 0.0, 60.0, settings.interstitialCloseSeconds);
    readNumber(sandbox, "videoSeconds", 0.5, 120.0, settings.videoSeconds);
    readNumber(sandbox, "videoSkipSeconds", 0.0, 120.0, settings.videoSkipSeconds);
    readFill(sandbox, "primary", settings.primary);
    readFill(sandbox, "video", settings.video);
    readPlacements(sandbox, settings.placements);
    return settings;
}

AdSandboxSettings AdSandboxSettings::readFile(const std::string& path) {
    std::optional<std::string> text = FileSystem::readText(path);
    if (!text) {
        Log::warning("Ad sandbox settings: cannot read {}; using the defaults", path);
        return {};
    }
    return parse(*text);
}

}  // namespace ww
