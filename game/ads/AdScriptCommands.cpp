/*
 * Registers the sandbox ad commands and then expect-banner, which is given two functions. One
 * compares a banner's on-screen state with the expected one; the other checks only the wording of
 * the arguments. Both return nullopt for success or a message saying what is wrong.
 */
#include "game/ads/AdScriptCommands.h"

#include <memory>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/sdk/AdSandboxCommands.h"
#include "engine/sdk/SandboxPrimaryAdNetwork.h"
#include "game/ads/AdManager.h"

namespace {

using Result = ww::ScriptRunner::Result;

/// The manager's view of the banner slot named `slot`, or null for a name that is none.
const std::unique_ptr<ww::BannerAd>* slotView(AdMob& adMob, std::string_view slot) {
    if (slot == "first")
        return &adMob.bannerView;
    if (slot == "second")
        return &adMob.bannerView02;
    if (slot == "rectangle")
        return &adMob.bannerViewRectangle;
    return nullptr;
}

}  // namespace

void addAdScriptCommands(ww::ScriptRunner& runner) {
    ww::addAdSandboxCommands(runner);
    runner.addCommand(
        "expect-banner",
        [](std::string_view args) -> Result {
            const auto [slot, state] = ww::ScriptRunner::firstWord(args);
            AdManager* ads = AdManager::Instance();
            if (!ads)
                return std::string("there is no ad manager");
            // The dereference relies on a slot name that the argument check below accepts.
            const auto& view = *slotView(ads->adMob, slot);
            const bool shown = view && ww::SandboxPrimaryAdNetwork::onScreen(*view);
            // An empty slot counts as hidden: with no view, shown is false and "hidden" passes.
            if (shown == (state == "shown"))
                return std::nullopt;
            return "the " + std::string(slot) + " banner is " + (shown ? "shown" : "hidden");
        },
        [](std::string_view args) -> Result {
            const auto [slot, state] = ww::ScriptRunner::firstWord(args);
            // A throwaway AdMob lets slotView judge the name; its empty views still have
            // addresses, so known names give non-null.
            AdMob probe;
            if (slotView(probe, slot) && (state == "shown" || state == "hidden"))
                return std::nullopt;
            return std::string("expect-banner needs first, second or rectangle and shown or hidden");
        });
}
