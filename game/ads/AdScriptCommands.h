#pragma once

namespace ww {
class ScriptRunner;
}

/// Adds the ad lines of the automation scripts: the sandbox networks' own (see `ww::addAdSandboxCommands`)
/// and `expect-banner first|second|rectangle shown|hidden`, whether that banner of the ad manager is on the
/// screen (asked to show and loaded).
void addAdScriptCommands(ww::ScriptRunner& runner);
