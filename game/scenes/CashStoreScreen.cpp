// The cash store: the balance over the four free-cash offers. Each offer is a card with a stack of coins
// that grows with the amount, a bar of the videos watched towards it ("1/3") and a WATCH VIDEO button; a
// payout opens the popup that announces the coins added.
#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/economy/CashStoreScript.h"
#include "game/economy/FreeCash1.h"
#include "game/economy/FreeCash2.h"
#include "game/economy/FreeCash3.h"
#include "game/economy/FreeCash4.h"
#include "game/economy/RewardManager.h"
#include "game/scenes/EconomyScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"

using namespace sceneui;

namespace {

/// Coins drawn in each offer's stack, by reward type.
constexpr std::array<int, RewardManager::kFreeCashOffers> kStackCoins = {3, 5, 7, 9};

/// A stack of `count` coins standing on the point `base` from the top centre of `parent`.
void coinStack(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 base, int count) {
    ww::SceneObject& stack = widget(scene, "Coins", &parent, {0.5f, 0.0f}, base, {120, 0});
    for (int i = 0; i < count; ++i) {
        // Two piles, the right one a little lower and in front, so bigger offers read as taller piles.
        const bool right = i % 2 == 1;
        ww::Image& coin =
            widget(scene, "Coin" + std::to_string(i), &stack, {0.5f, 0.5f},
                   {right ? 28.0f : -28.0f, -14.0f * float(i / 2) + (right ? 6.0f : 0.0f)}, {84, 30})
                .addComponent<ww::Image>();
        coin.shape = ww::Image::Shape::Ellipse;
        coin.setColor(kAmber);
        coin.outlineWidth = 3.0f;
        coin.outlineColor = {0.55f, 0.32f, 0.02f, 1.0f};
        coin.highlight = 0.4f;
    }
}

/// The offer's component on its card, and the handler of its button.
FreeCash& offerComponent(ww::SceneObject& card, int rewardType, std::function<void()>& watch) {
    switch (rewardType) {
        case 1: {
            auto& offer = card.addComponent<FreeCash1>();
            watch = call(offer, &FreeCash1::WatchAdFor2000);
            return offer;
        }
        case 2: {
            auto& offer = card.addComponent<FreeCash2>();
            watch = call(offer, &FreeCash2::WatchAdFor5000);
            return offer;
        }
        case 3: {
            auto& offer = card.addComponent<FreeCash3>();
            watch = call(offer, &FreeCash3::WatchAdFor15000);
            return offer;
        }
        default: {
            auto& offer = card.addComponent<FreeCash4>();
            watch = call(offer, &FreeCash4::WatchAdFor50000);
            return offer;
        }
    }
}

/// The bar of videos watched towards the offer, with "counter/target" on it; the counter's text and the
/// bar's fill go to `offer`.
void progress(ww::Scene& scene, ww::SceneObject& card, const RewardManager::FreeCashOffer& terms,
              FreeCash& offer) {
    ww::SceneObject& track = widget(scene, "Progress", &card, {0.5f, 0.0f}, {0, 292}, {220, 34});
    ww::Image& back = panel(track, {0.16f, 0.12f, 0.08f, 0.85f}, 17.0f);
    back.shadowSize = 0.0f;
    ww::Image& bar = panel(fill(scene, "Fill", &track), kLeaf, 17.0f);
    bar.shadowSize = 0.0f;
    bar.highlight = 0.5f;
    bar.fillMethod = ww::Image::FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
    // The counter ends and the target starts at the bar's centre, so "1/3" and "12/20" both sit centred.
    ww::Text& count = label(widget(scene, "Count", &track, {0.5f, 0.5f}, {-51, 0}, {100, 34}), "0",
                            ww::Text::Font::Hud, 30.0f);
    count.align = ww::Text::Align::Right;
    ww::Text& target = label(widget(scene, "Target", &track, {0.5f, 0.5f}, {51, 0}, {100, 34}),
                             "/" + std::to_string(terms.videosNeeded), ww::Text::Font::Hud, 30.0f);
    target.align = ww::Text::Align::Left;
    for (ww::Text* t : {&count, &target}) {
        t->outlineWidth = 2.0f;
        t->outlineColor = {0.1f, 0.08f, 0.05f, 0.9f};
    }
    offer.AdsText = &count;
    offer.progressFill = &bar;
}

FreeCash& offerCard(ww::Scene& scene, ww::SceneObject& row, int rewardType, float x) {
    const RewardManager::FreeCashOffer& terms = RewardManager::freeCashOffer(rewardType);
    ww::SceneObject& card =
        widget(scene, "Offer" + std::to_string(terms.cash), &row, {0.5f, 0.5f}, {x, 0}, {270, 400});
    panel(card, kCream, 24.0f).shadowSize = 18.0f;
    ww::SceneObject& glow = widget(scene, "Glow", &card, {0.5f, 0.0f}, {0, 100}, {210, 160});
    panel(glow, {1.0f, 0.85f, 0.45f, 0.45f}, 0.0f).shape = ww::Image::Shape::Ellipse;
    coinStack(scene, card, {0, 140}, kStackCoins[size_t(rewardType - 1)]);
    ww::Text& amount = label(widget(scene, "Amount", &card, {0.5f, 0.0f}, {0, 216}, {250, 70}),
                             std::to_string(terms.cash), ww::Text::Font::Hud, 72.0f, kAmber);
    amount.outlineWidth = 3.0f;
    amount.outlineColor = {0.35f, 0.18f, 0.02f, 1.0f};
    label(widget(scene, "Videos", &card, {0.5f, 0.0f}, {0, 260}, {250, 26}), "VIDEOS WATCHED",
          ww::Text::Font::Hud, 24.0f, kForestDark)
        .shadowOffset = {0.0f, 0.0f};
    std::function<void()> watch;
    FreeCash& offer = offerComponent(card, rewardType, watch);
    progress(scene, card, terms, offer);
    button(scene, "WatchButton", &card, {0.5f, 1.0f}, {0, -50}, {230, 70}, "WATCH VIDEO", kLeaf,
           std::move(watch));
    return offer;
}

/// The payout popup: a coin beside the amount paid and COLLECT, which closes it.
ww::SceneObject& payoutPopup(ww::Scene& scene, ww::SceneObject& screenObject, CashStoreScript& store,
                             ww::Text*& amountOut) {
    ww::SceneObject& box = popup(scene, screenObject, "FreeCashPopup", 100, "FREE COINS!", 600, 400);
    label(widget(scene, "Note", &box, {0.5f, 0.0f}, {0, 118}, {520, 36}), "THANKS FOR WATCHING",
          ww::Text::Font::Hud, 32.0f, {0.85f, 0.9f, 0.8f, 1.0f});
    coin(scene, box, {0.5f, 0.0f}, {-120, 208}, 96.0f);
    ww::Text& amount = label(widget(scene, "Amount", &box, {0.5f, 0.0f}, {60, 210}, {260, 110}), "0",
                             ww::Text::Font::Hud, 110.0f, kAmber);
    amount.outlineWidth = 3.0f;
    button(scene, "CollectButton", &box, {0.5f, 1.0f}, {0, -70}, {260, 84}, "COLLECT", kLeaf,
           call<FreeCashScript>(store, &FreeCashScript::CloseFreeCashPopup));
    amountOut = &amount;
    return *box.parent();
}

}  // namespace

CashStoreScript& buildCashStoreScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = sceneui::screen(scene, "CashStore", &root, {0.0f, 0.0f, 0.0f, 0.45f});
    auto& store = screenObject.addComponent<CashStoreScript>();
    ww::Text* cash = nullptr;
    ww::Text* score = nullptr;
    shopui::topBar(scene, screenObject, cash, score);
    store.TotalCoinsText = cash;
    store.TotalScoreText = score;
    shopui::title(scene, screenObject, "COIN STORE");
    label(widget(scene, "Subtitle", &screenObject, {0.5f, 0.0f}, {0, 128}, {1000, 40}),
          "WATCH VIDEOS FOR FREE COINS TO SPEND IN THE ARMOURY", ww::Text::Font::Hud, 34.0f);
    ww::SceneObject& row = widget(scene, "Offers", &screenObject, {0.5f, 0.5f}, {0, 40}, {1200, 400});
    ww::Text* paid = nullptr;
    store.FreeCashPopup = &payoutPopup(scene, screenObject, store, paid);
    for (int type = 1; type <= RewardManager::kFreeCashOffers; ++type) {
        FreeCash& offer = offerCard(scene, row, type, -435.0f + 290.0f * float(type - 1));
        offer.FreeCashPopup = store.FreeCashPopup;
        offer.FreeCashText = paid;
    }
    shopui::backButton(scene, screenObject, store);
    store.checkParts();
    screenObject.setActive(false);
    return store;
}
