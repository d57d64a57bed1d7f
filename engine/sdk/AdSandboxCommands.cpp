/*
 * Registers the script lines that steer and check the sandbox ad networks. Each command has two
 * functions: one that carries it out and one that checks its arguments. Both return nothing on
 * success or a message saying what is wrong. The first kind goes through withSandbox, which finds
 * the sandbox behind the primary network or fails the line. The word tables serve parsing, the
 * usage messages and the naming of the ad shown, so a new word needs one entry.
 */
#include "engine/sdk/AdSandboxCommands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/automation/ScriptRunner.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/AdSandbox.h"
#include "engine/sdk/AdSandboxStage.h"
#include "engine/sdk/SandboxPrimaryAdNetwork.h"
#include "engine/ui/UiAutomation.h"

namespace ww {

namespace {

using Result = ScriptRunner::Result;

constexpr std::array<std::pair<const char*, SandboxFullScreen>, 5> kShown{{
    {"interstitial", SandboxFullScreen::Interstitial},
    {"rewarded", SandboxFullScreen::Rewarded},
    {"video", SandboxFullScreen::Video},
    {"rewarded-video", SandboxFullScreen::RewardedVideo},
    {"none", SandboxFullScreen::None},
}};
constexpr std::array<std::pair<const char*, SandboxVideoOutcome>, 3> kOutcomes{{
    {"earned", SandboxVideoOutcome::Earned},
    {"skipped", SandboxVideoOutcome::Skipped},
    {"failed", SandboxVideoOutcome::Failed},
}};

// Returns a pointer into the table, or null for an unknown word. The tables are constants that
// last the whole run, so the pointer stays valid.
template <class T, size_t N>
const T* lookUp(const std::array<std::pair<const char*, T>, N>& table, std::string_view word) {
    for (const auto& [name, value] : table)
        if (word == name)
            return &value;
    return nullptr;
}

// Joins the words for a usage message; kOutcomes gives "earned|skipped|failed".
template <class T, size_t N>
std::string namesOf(const std::array<std::pair<const char*, T>, N>& table) {
    std::string out;
    for (const auto& [name, value] : table)
        out += (out.empty() ? "" : "|") + std::string(name);
    return out;
}

/// Runs `act` on the sandbox, or fails when the game has none.
template <class F>
Result withSandbox(ScriptRunner& runner, F act) {
    // Looked up each time a command runs, not when it is added, so commands may be added before
    // the networks are provided.
    AdSandbox* sandbox = findAdSandbox(runner.engine());
    if (!sandbox)
        return std::string("the ad networks are not the sandbox on this run");
    return act(*sandbox);
}

const char* shownName(SandboxFullScreen kind) {
    for (const auto& [name, value] : kShown)
        if (value == kind)
            return name;
    return "?";
}

Result checkFill(std::string_view args) {
    const auto [network, state] = ScriptRunner::firstWord(args);
    // The state is all that follows the network, so a missing one or extra words after it are
    // refused.
    if ((network == "primary" || network == "video") && (state == "on" || state == "off"))
        return std::nullopt;
    return std::string("ad-fill needs a network and on or off, like: ad-fill primary off");
}

Result checkRequest(std::string_view args) {
    // Splits twice: "primary npa 1" gives primary and "npa 1", then npa and 1. The value may be
    // any text but must not be empty.
    const auto [network, rest] = ScriptRunner::firstWord(args);
    const auto [key, value] = ScriptRunner::firstWord(rest);
    if (network == "primary" && key == "npa" && !value.empty())
        return std::nullopt;
    return std::string("expect-request needs: expect-request primary npa VALUE (or none)");
}

}  // namespace

AdSandbox* findAdSandbox(Engine& engine) {
    // The cast gives null when the primary network is of another kind, which is how a run without
    // the sandbox is told apart.
    auto* primary = dynamic_cast<SandboxPrimaryAdNetwork*>(engine.services().find<PrimaryAdNetwork>());
    return primary ? &primary->sandbox() : nullptr;
}

void addAdSandboxCommands(ScriptRunner& runner) {
    runner.addCommand(
        "ad-fill",
        [&runner](std::string_view args) -> Result {
            // Named values, not a structured binding: clang before 16 cannot capture a binding in a lambda.
            const auto words = ScriptRunner::firstWord(args);
            const std::string_view network = words.first, state = words.second;
            return withSandbox(runner, [&](AdSandbox& sandbox) -> Result {
                // Any network word but primary means video here, and any state but on means off,
                // so this relies on checkFill having accepted the line.
                sandbox.forceFill(network == "primary" ? SandboxNetwork::Primary : SandboxNetwork::Video,
                                  state == "on");
                return std::nullopt;
            });
        },
        checkFill);
    runner.addCommand(
        "ad-result",
        [&runner](std::string_view args) -> Result {
            return withSandbox(runner, [&](AdSandbox& sandbox) -> Result {
                // The pointer is used without a null test, so the word must have passed the check
                // below, which searches the same table.
                sandbox.setNextVideoOutcome(*lookUp(kOutcomes, args));
                return std::nullopt;
            });
        },
        [](std::string_view args) -> Result {
            if (lookUp(kOutcomes, args))
                return std::nullopt;
            return "ad-result needs " + namesOf(kOutcomes);
        });
    runner.addCommand(
        "expect-ad-shown",
        [&runner](std::string_view args) -> Result {
            return withSandbox(runner, [&](AdSandbox& sandbox) -> Result {
                const SandboxFullScreen shown = sandbox.fullScreenShown();
                // As with ad-result, the word must already have passed the check. "none" is in the
                // table, so a script can also expect that no ad is up.
                if (shown == *lookUp(kShown, args))
                    return std::nullopt;
                return std::string("the ad on the screen is ") + shownName(shown);
            });
        },
        [](std::string_view args) -> Result {
            if (lookUp(kShown, args))
                return std::nullopt;
            return "expect-ad-shown needs " + namesOf(kShown);
        });
    runner.addCommand(
        "press-ad",
        [&runner](std::string_view) -> Result {
            return withSandbox(runner, [&](AdSandbox& sandbox) -> Result {
                // Tested before stage() is called: an ad on the screen means the stage exists, so
                // asking for it below does not create one.
                if (sandbox.fullScreenShown() == SandboxFullScreen::None)
                    return std::string("no full-screen ad is on the screen");
                const double wait = sandbox.stage().closeIn();
                // Rounded up, so 2.1 s left reads as 3 s and a short remainder never reads as 0 s.
                if (wait > 0.0)
                    return "the close button is offered in " + std::to_string(int(std::ceil(wait))) + " s";
                std::string why;
                // On failure the reason is passed back through why and becomes the command's
                // message.
                if (!pressWidget("AdSandbox/FullScreen/Close", why))
                    return why;
                return std::nullopt;
            });
        },
        [](std::string_view args) -> Result {
            if (args == "close")
                return std::nullopt;
            return std::string("press-ad needs: press-ad close");
        });
    runner.addCommand(
        "expect-request",
        [&runner](std::string_view args) -> Result {
            // Drops the first two words: "primary npa 1" leaves "npa 1", then "1".
            const std::string_view expected =
                ScriptRunner::firstWord(ScriptRunner::firstWord(args).second).second;
            return withSandbox(runner, [&](AdSandbox& sandbox) -> Result {
                const auto& request = sandbox.lastPrimaryRequest();
                // No request at all is a failure even when "none" is expected; "none" stands for a
                // request that was made without the extra.
                if (!request)
                    return std::string("the primary network has had no request");
                const std::optional<std::string> npa = request->extra("npa");
                const std::string actual = npa ? *npa : "none";
                if (actual == expected)
                    return std::nullopt;
                return "the last primary request's npa is " + actual;
            });
        },
        checkRequest);
}

}  // namespace ww
