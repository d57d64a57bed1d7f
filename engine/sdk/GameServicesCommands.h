#pragma once

namespace ww {

class ScriptRunner;

/// Script lines for the game-services sandbox: `game-services-signin accept|decline` (whether the player
/// takes the platform's next sign-ins) and `expect-signed-in yes|no` (whether the platform says the player
/// is signed in now). Both fail when the game-services platform is not the sandbox.
void addGameServicesCommands(ScriptRunner& runner);

}  // namespace ww
