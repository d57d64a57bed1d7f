/*
 * Turns the command line into an AppOptions in two passes. CLI11 first fills the plain fields and
 * keeps the seed, window size and level plan as text; then seedError, windowError, autoplayError
 * and valueError convert that text and test what CLI11 does not. Those checks run in a fixed order
 * and the first message ends them, so a bad command line prints one error and yields status 2. An
 * empty result means the game can start with the options as filled in.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// `text` as a whole number of type T, all of it: "-1" is no unsigned number and "12x" no number at all.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
    T v{};
    // from_chars skips no spaces and accepts no leading plus, and a number too large for T sets
    // ec, so 18446744073709551616 is refused as a uint64_t instead of wrapping.
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || at != text.data() + text.size())
        return std::nullopt;
    return v;
}

// The values CLI11 lets through that the game cannot use: it reads "-1" into an unsigned seed by wrapping,
// and NaN passes every range check. Each check returns why the value is bad, or nothing.
std::optional<std::string> seedError(const std::string& text, uint64_t& seed) {
    const auto v = wholeNumber<uint64_t>(text);
    if (!v)
        return "--seed needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
    seed = *v;
    return std::nullopt;
}

// One side of the window in pixels: "1" and "16384" pass, while "0", "16385" and "" give nothing.
std::optional<int> dimension(std::string_view text) {
    const auto v = wholeNumber<int>(text);
    return v && *v >= 1 && *v <= 16384 ? v : std::nullopt;
}

// Splits at the first x: "1024x768" gives 1024 and 768, while "1024x768x2" fails because "768x2"
// is no whole number. The options change only when both sides are good.
std::optional<std::string> windowError(const std::string& text, AppOptions& o) {
    const size_t x = text.find('x');
    const auto w = dimension(std::string_view(text).substr(0, x));
    // Without an x the height must be refused here: npos + 1 wraps to 0, so "800" would otherwise
    // be read twice and pass as 800x800.
    const auto h = x == std::string::npos ? std::nullopt : dimension(std::string_view(text).substr(x + 1));
    if (!w || !h)
        return "--window needs a size like 1024x768, not \"" + text + "\"";
    o.windowWidth = *w;
    o.windowHeight = *h;
    return std::nullopt;
}

std::optional<std::string> autoplayError(const std::optional<std::string>& levelsText, AppOptions& o) {
    if (!o.autoplay && (levelsText || o.unlock))
        return std::string(levelsText ? "--levels" : "--unlock") +
               " needs --autoplay: the levels are the bot's";
    std::string why;
    // Runs without --autoplay too, on the default "1:1", so a successful parse leaves levels set;
    // GameApp::runAutoplay dereferences it unchecked.
    o.levels = LevelPlan::parse(levelsText.value_or("1:1"), why);
    if (!o.levels)
        return why;
    return std::nullopt;
}

std::optional<std::string> valueError(const AppOptions& o, bool dataDirGiven) {
    if (o.frames && *o.frames < 1)
        return "--frames needs a count of at least 1, not " + std::to_string(*o.frames);
    // Phrased as "not within the range" so that NaN, which fails every comparison, ends up
    // refused.
    if (o.fixedDt && !(std::isfinite(*o.fixedDt) && *o.fixedDt >= kMinFixedDt && *o.fixedDt <= kMaxFixedDt))
        return fmt::format("--fixed-dt needs seconds from {} to {}, not {}", kMinFixedDt, kMaxFixedDt,
                           *o.fixedDt);
    // An empty dataDir also stands for "flag not given", so only the option's count tells the two
    // apart.
    if (dataDirGiven && o.dataDir.empty())
        return "--data-dir needs a directory; leave the flag out to keep saves in the user data folder";
    if (!o.screenshot.empty() && !o.frames)
        return "--screenshot needs --frames N: the picture is of the last of N frames";
    return std::nullopt;
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Wildwood Hunt: a first-person hunting game in three forests.", "wildwood"};
    std::string seedText;
    app.add_flag("--headless", o.headless, "Run without a window (the default when there is no display)");
    app.add_option("--frames", o.frames, "Run N frames, then quit");
    app.add_option("--fixed-dt", o.fixedDt, "Advance a manual clock by S seconds (0.0001 to 1) every frame");
    CLI::Option* seed = app.add_option(
        "--seed", seedText, "Seed of the random numbers: a whole number from 0 to 2^64-1 (default 1)");
    CLI::Option* dataDir = app.add_option("--data-dir", o.dataDir,
                                          "Keep saves and settings in DIR instead of the user data folder");
    app.add_option("--scene", o.scene, "Start in the scene NAME (e.g. Gallery, PhysicsSandbox, MainMenu)");
    app.add_option("--script", o.script, "Run the automation script FILE and exit 0 when every line held")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE (needs --frames)");
    std::string windowText;
    CLI::Option* window = app.add_option(
        "--window", windowText,
        "Open the window at WxH (e.g. 1024x768), or the largest size of that shape the screen has room for");
    app.add_flag("--verbose", o.verbose, "Also print the detail lines (the sound libraries' own messages)");
    app.add_flag("--dev", o.dev, "Show the developer's ad test panel on the main menu");
    app.add_flag("--touch", o.touch,
                 "Show the hunt's touch controls from the start (they also appear at a touch)");
    app.add_flag("--autoplay", o.autoplay, "The bot plays: it hunts the --levels as a player would");
    std::optional<std::string> levelsText;
    app.add_option("--levels", levelsText,
                   "With --autoplay: F:A-B (forest F, levels A to B, from 1), F:A, or all (default 1:1)");
    app.add_flag("--unlock", o.unlock, "With --autoplay: unlock every forest and level in the profile first");
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would
    // end as an error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "wildwood: %s (see --help)\n", e.what());
        return 2;
    }
    // Without --seed the text is empty and would be refused, so the check is skipped and the
    // default seed of 1 stays.
    std::optional<std::string> error = seed->count() ? seedError(seedText, o.seed) : std::nullopt;
    if (!error && window->count())
        error = windowError(windowText, o);
    if (!error)
        error = autoplayError(levelsText, o);
    if (!error)
        error = valueError(o, dataDir->count() > 0);
    if (error) {
        std::fprintf(stderr, "wildwood: %s (see --help)\n", error->c_str());
        return 2;
    }
    return std::nullopt;
}
