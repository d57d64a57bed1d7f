// Any bytes as an automation script: every line is checked as `--script` checks it before the first line
// runs (the engine's own lines and the player's inputs), and nothing runs. A script is refused with a
// message naming its line, or it is accepted; the check never faults on what a person might type.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/automation/InteractionCommands.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/scene/Engine.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

ww::ScriptRunner& runner() {
    static std::unique_ptr<ww::Engine> engine;
    static std::unique_ptr<ww::ScriptRunner> runner;
    if (!runner) {
        ww::Engine::Options options;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = ww::fuzz::dataDir();
        engine = std::make_unique<ww::Engine>(options);
        runner = std::make_unique<ww::ScriptRunner>(*engine, [] {});
        ww::addInteractionCommands(*runner);
    }
    return *runner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ww::fuzz::nextInput();
    std::string failure;
    const bool accepted =
        runner().check(std::string_view(reinterpret_cast<const char*>(data), size), failure);
    ww::fuzz::require(accepted == failure.empty(), "a refused script says why, an accepted one does not");
    ww::fuzz::require(accepted || failure.starts_with("script line "), "a refusal names its line");
    return 0;
}
