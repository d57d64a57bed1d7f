/*
 * Adds two script lines that steer and test the sandbox's sign-in, each pairing a handler with a
 * check of its argument through `choice`. A result of nothing means success, and a text says what
 * failed. The handlers look the platform up through the engine each time they run, so the engine
 * must outlive them.
 */
#include "engine/sdk/GameServicesCommands.h"

#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/SandboxGameServices.h"

namespace ww {
namespace {

using Result = ScriptRunner::Result;

Result choice(std::string_view args, std::string_view yes, std::string_view no) {
    if (args == yes || args == no)
        return std::nullopt;
    return "needs " + std::string(yes) + " or " + std::string(no) + ", not \"" + std::string(args) + "\"";
}

}  // namespace

void addGameServicesCommands(ScriptRunner& runner) {
    Engine& engine = runner.engine();
    // The cast gives null for a platform of another kind, which both handlers report as a failure.
    auto sandbox = [&engine]() {
        return dynamic_cast<SandboxGameServices*>(engine.services().find<GameServices>());
    };
    runner.addCommand(
        "game-services-signin",
        [sandbox](std::string_view args) -> Result {
            SandboxGameServices* s = sandbox();
            if (!s)
                return "the game-services platform is not the sandbox";
            // Every word but "accept" counts as a decline here; `choice` turns other words down.
            s->setSignInAccepted(args == "accept");
            return std::nullopt;
        },
        [](std::string_view args) { return choice(args, "accept", "decline"); });
    runner.addCommand(
        "expect-signed-in",
        [sandbox](std::string_view args) -> Result {
            SandboxGameServices* s = sandbox();
            if (!s)
                return "the game-services platform is not the sandbox";
            if (s->isAuthenticated() == (args == "yes"))
                return std::nullopt;
            return std::string(s->isAuthenticated() ? "the player is signed in" : "the player is signed out");
        },
        [](std::string_view args) { return choice(args, "yes", "no"); });
}

}  // namespace ww
