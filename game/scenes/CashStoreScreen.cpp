// The cash store: the balance over four cash offers, each a card with a stack of coins that grows with the
// amount. An offer's "WatchButton" is drawn disabled until the video offers are connected to it.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/economy/CashStoreScript.h"
#include "game/scenes/EconomyScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"

using namespace sceneui;

namespace {

struct Offer {
    int cash;
    int videos;
    int coins;  // coins drawn in the stack
};

constexpr std::array<Offer, 4> kOffers = {{{2000, 3, 3}, {5000, 5, 5}, {15000, 10, 7}, {50000, 20, 9}}};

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

void offerCard(ww::Scene& scene, ww::SceneObject& row, const Offer& offer, float x) {
    ww::SceneObject& card =
        widget(scene, "Offer" + std::to_string(offer.cash), &row, {0.5f, 0.5f}, {x, 0}, {270, 400});
    panel(card, kCream, 24.0f).shadowSize = 18.0f;
    ww::SceneObject& glow = widget(scene, "Glow", &card, {0.5f, 0.0f}, {0, 110}, {210, 170});
    panel(glow, {1.0f, 0.85f, 0.45f, 0.45f}, 0.0f).shape = ww::Image::Shape::Ellipse;
    coinStack(scene, card, {0, 150}, offer.coins);
    ww::Text& amount = label(widget(scene, "Amount", &card, {0.5f, 0.0f}, {0, 232}, {250, 70}),
                             std::to_string(offer.cash), ww::Text::Font::Hud, 72.0f, kAmber);
    amount.outlineWidth = 3.0f;
    amount.outlineColor = {0.35f, 0.18f, 0.02f, 1.0f};
    label(widget(scene, "Videos", &card, {0.5f, 0.0f}, {0, 284}, {250, 34}),
          "WATCH " + std::to_string(offer.videos) + " VIDEOS", ww::Text::Font::Hud, 30.0f, kForestDark)
        .shadowOffset = {0.0f, 0.0f};
    // No video can be watched yet: the button says so in the disabled look.
    disabled(button(scene, "WatchButton", &card, {0.5f, 1.0f}, {0, -50}, {230, 70}, "NO VIDEO YET", kLeaf,
                    nullptr));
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
    for (size_t i = 0; i < kOffers.size(); ++i)
        offerCard(scene, row, kOffers[i], -435.0f + 290.0f * float(i));
    shopui::backButton(scene, screenObject, store);
    store.checkParts();
    screenObject.setActive(false);
    return store;
}
