/*
 * Creates banners and interstitials through the engine's primary ad network and ties their events
 * to the handlers below. The banner and interstitial paths build the object, attach any handlers,
 * then load it with a request from createAdRequest, so consent is read afresh per request. The
 * interstitial runs as a cycle: closing one requests the next, and a failed load retries until the
 * failure count stops it. ShowInterstitial reads the flags that this cycle sets.
 */
#include "game/ads/AdMob.h"

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "game/ads/GDPRScript.h"

using ww::Log;

namespace {

constexpr const char* kColourKey = "color_bg";
constexpr const char* kColour = "9B30FF";

}  // namespace

ww::PrimaryAdNetwork* AdMob::network() {
    ww::PrimaryAdNetwork* found = ww::Engine::current().services().find<ww::PrimaryAdNetwork>();
    // Static, so the warning is logged once however many requests come, while the lookup itself is
    // repeated on each call.
    static bool told = false;
    if (!found && !told) {
        told = true;
        Log::warning("AdMob: no primary ad network on this build; its banners and ads stay empty");
    }
    return found;
}

void AdMob::addConsent(ww::AdRequest& request) {
    // Until the player has chosen, and after a refusal, ask for ads that are not personalised.
    if (!GDPRScript::consented())
        request.addExtra("npa", "1");
}

ww::AdRequest AdMob::createAdRequest() {
    ww::AdRequest request;
    request.addExtra(kColourKey, kColour);
    addConsent(request);
    return request;
}

ww::AdRequest AdMob::createRewardedRequest() {
    ww::AdRequest request;
    addConsent(request);
    return request;
}

std::unique_ptr<ww::BannerAd> AdMob::newBanner(const std::string& adID, ww::AdSize adSize,
                                               ww::AdPosition adPosition) {
    ww::PrimaryAdNetwork* primary = network();
    return primary ? primary->createBanner(adID, adSize, adPosition) : nullptr;
}

void AdMob::RequestBanner(const std::string& adID, ww::AdSize adSize, ww::AdPosition adPosition) {
    // Without a network this assigns null, which also destroys the banner held before.
    bannerView = newBanner(adID, adSize, adPosition);
    if (!bannerView)
        return;
    // Handlers go on before load, so an event raised during loading already finds them. They
    // capture this, so the AdMob has to outlive their use.
    bannerView->events.loaded = [this] { HandleAdLoaded(); };
    bannerView->events.failedToLoad = [this](const std::string& message) { HandleAdFailedToLoad(message); };
    bannerView->events.opening = [this] { HandleAdOpened(); };
    // One closed event drives both handlers, closing first.
    bannerView->events.closed = [this] {
        HandleAdClosing();
        HandleAdClosed();
    };
    bannerView->load(createAdRequest());
}

void AdMob::RequestBanner02(const std::string& adID, ww::AdSize adSize, ww::AdPosition adPosition) {
    bannerView02 = newBanner(adID, adSize, adPosition);
    if (bannerView02)
        bannerView02->load(createAdRequest());
}

void AdMob::RequestBannerRectangle(const std::string& adID, ww::AdSize adSize, ww::AdPosition adPosition) {
    bannerViewRectangle = newBanner(adID, adSize, adPosition);
    if (bannerViewRectangle)
        bannerViewRectangle->load(createAdRequest());
}

void AdMob::RequestInterstitial(const std::string& adID) {
    interstitialID = adID;
    ww::PrimaryAdNetwork* primary = network();
    interstitial = primary ? primary->createInterstitial(adID) : nullptr;
    if (interstitial) {
        ww::AdEvents& events = interstitial->events;
        events.loaded = [this] { HandleInterstitialLoaded(); };
        events.failedToLoad = [this](const std::string& message) { HandleInterstitialFailedToLoad(message); };
        events.opening = [this] { HandleInterstitialOpened(); };
        events.closed = [this] {
            HandleInterstitialClosing();
            HandleInterstitialClosed();
        };
        interstitial->load(createAdRequest());
    }
    // Cleared even when there is no network, so ShowInterstitial then reports "not ready" rather
    // than "already showed".
    interstitialShowed = false;
}

void AdMob::ReinitializeIterstitial() {
    interstitial.reset();
    // The argument refers to interstitialID itself, so the assignment inside RequestInterstitial
    // is a self-assignment and keeps the ad unit.
    RequestInterstitial(interstitialID);
}

bool AdMob::ShowInterstitial() {
    // A stopped cycle is refused here too, with the same log text as an interstitial already
    // shown.
    if (interstitialShowed || interstitialStopped) {
        Log::info("Interstitial already showed");
        return false;
    }
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        interstitialShowed = true;
        return true;
    }
    Log::info("Interstitial is not ready yet.");
    return false;
}

void AdMob::HandleAdLoaded() {
    Log::info("HandleAdLoaded event received.");
}

void AdMob::HandleAdFailedToLoad(const std::string&) {
    Log::info("HandleFailedToReceiveAd event received with message: ");
}

void AdMob::HandleAdOpened() {
    Log::info("HandleAdOpened event received");
}

void AdMob::HandleAdClosing() {
    Log::info("HandleAdClosing event received");
}

void AdMob::HandleAdClosed() {
    Log::info("HandleAdClosed event received");
}

void AdMob::HandleInterstitialLoaded() {
    Log::info("HandleInterstitialLoaded event received.");
}

void AdMob::HandleInterstitialFailedToLoad(const std::string& message) {
    Log::info("HandleInterstitialFailedToLoad event received with message: ");
    Log::info("{}", message);
    // The old count is compared before it grows: failures one and two see 0 and 1 and retry, while
    // the third sees 2 and sets interstitialStopped. Nothing in this class clears that flag, so
    // later requests may load but ShowInterstitial keeps refusing.
    if (interstitialFailedCounter++ <= 1)
        ReinitializeIterstitial();
    else
        interstitialStopped = true;
}

void AdMob::HandleInterstitialOpened() {
    Log::info("HandleInterstitialOpened event received");
    // Opening resets the count; a successful load alone does not.
    interstitialFailedCounter = 0;
}

void AdMob::HandleInterstitialClosing() {
    Log::info("HandleInterstitialClosing event received");
}

void AdMob::HandleInterstitialClosed() {
    Log::info("HandleInterstitialClosed event received");
    // The new request clears interstitialShowed, which lets ShowInterstitial succeed again once it
    // has loaded.
    ReinitializeIterstitial();
}
