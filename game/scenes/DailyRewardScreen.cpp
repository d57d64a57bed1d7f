// The daily reward: a gift beside the countdown, and under it the claim control in one of its two looks.
// The unavailable look carries the "NEXT REWARD IN" line with it, and the available look's invitation takes
// that line's place, so the words over the countdown always match the button under it. While the reward is
// ready the available look veils the countdown (it reads zero then) and the claim button pulses.

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/economy/DailyRewardScript.h"
#include "game/scenes/EconomyScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"

using namespace sceneui;

namespace {

constexpr float kCountdownX = 120.0f;  // centre of the countdown column, from the panel's centre

/// A wrapped gift drawn in shapes, centred `position` from the top centre of `parent`.
void gift(ww::Scene& scene, ww::SceneObject& parent, glm::vec2 position) {
    ww::SceneObject& g = widget(scene, "Gift", &parent, {0.5f, 0.0f}, position, {220, 220});
    const auto part = [&](const char* name, glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                          ww::Image::Shape shape = ww::Image::Shape::RoundedRect) {
        ww::Image& image = panel(widget(scene, name, &g, {0.5f, 0.5f}, at, size), colour, 10.0f);
        image.shape = shape;
        image.highlight = 0.3f;
        image.outlineWidth = 3.0f;
        image.outlineColor = {0.0f, 0.0f, 0.0f, 0.45f};
        image.shadowSize = 0.0f;
    };
    part("BowLeft", {-34, -84}, {64, 40}, kAmber, ww::Image::Shape::Ellipse);
    part("BowRight", {34, -84}, {64, 40}, kAmber, ww::Image::Shape::Ellipse);
    part("Box", {0, 30}, {170, 130}, kBerry);
    part("Lid", {0, -44}, {196, 46}, {0.66f, 0.16f, 0.12f, 1.0f});
    part("RibbonDown", {0, 12}, {34, 166}, kAmber);
    part("Knot", {0, -72}, {36, 30}, kAmber, ww::Image::Shape::Ellipse);
    g.findChild("Box")->getComponent<ww::Image>()->shadowSize = 16.0f;
}

/// One countdown box: a big number over its unit; returns the number's text.
ww::Text& countdownBox(ww::Scene& scene, ww::SceneObject& parent, const char* name, float x,
                       const char* unit) {
    ww::SceneObject& box = widget(scene, name, &parent, {0.5f, 0.0f}, {x, 190}, {136, 120});
    panel(box, {0.0f, 0.0f, 0.0f, 0.5f}, 20.0f).outlineWidth = 2.0f;
    ww::Text& number = label(widget(scene, "Value", &box, {0.5f, 0.0f}, {0, 48}, {130, 80}), "00",
                             ww::Text::Font::Hud, 76.0f, kCream);
    number.outlineWidth = 2.0f;
    label(widget(scene, "Unit", &box, {0.5f, 1.0f}, {0, -16}, {130, 26}), unit, ww::Text::Font::Hud, 24.0f,
          kAmber);
    return number;
}

void rewardPopup(ww::Scene& scene, ww::SceneObject& screenObject, DailyRewardScript& daily) {
    ww::SceneObject& box = popup(scene, screenObject, "RewardPopup", 100, "YOU WON!", 600, 380);
    coin(scene, box, {0.5f, 0.0f}, {-150, 170}, 96.0f);
    ww::Text& amount = label(widget(scene, "Amount", &box, {0.5f, 0.0f}, {50, 172}, {300, 110}), "$0",
                             ww::Text::Font::Hud, 110.0f, kAmber);
    amount.outlineWidth = 3.0f;
    button(scene, "CollectButton", &box, {0.5f, 1.0f}, {0, -70}, {260, 84}, "COLLECT", kLeaf,
           call(daily, &DailyRewardScript::RewardPopUpClose));
    daily.RewardPopup = box.parent();
    daily.RewardText = &amount;
}

}  // namespace

DailyRewardScript& buildDailyRewardScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = sceneui::screen(scene, "DailyReward", &root, {0.0f, 0.0f, 0.0f, 0.45f});
    auto& daily = screenObject.addComponent<DailyRewardScript>();
    ww::Text* cash = nullptr;
    ww::Text* score = nullptr;
    shopui::topBar(scene, screenObject, cash, score);
    daily.TotalCoinsText = cash;
    daily.TotalScoreText = score;
    shopui::title(scene, screenObject, "DAILY REWARD");

    ww::SceneObject& box = widget(scene, "Panel", &screenObject, {0.5f, 0.5f}, {0, 30}, {900, 470});
    panel(box, kPanel, 30.0f).outlineWidth = 3.0f;
    gift(scene, box, {-290, 215});
    label(widget(scene, "Prize", &box, {0.5f, 1.0f}, {-290, -60}, {300, 40}), "200 TO 2000 COINS",
          ww::Text::Font::Hud, 34.0f, kAmber);

    daily.RewardHoursText = &countdownBox(scene, box, "Hours", kCountdownX - 156, "HOURS");
    daily.RewardMintsText = &countdownBox(scene, box, "Minutes", kCountdownX, "MINUTES");
    daily.RewardSecondText = &countdownBox(scene, box, "Seconds", kCountdownX + 156, "SECONDS");

    ww::SceneObject& enabled = fill(scene, "RewardEnabled", &box);
    // While the reward is ready the countdown reads zero; a veil dims it so the claim stands out.
    panel(widget(scene, "CountdownVeil", &enabled, {0.5f, 0.0f}, {kCountdownX, 190}, {480, 130}),
          {kPanel.r, kPanel.g, kPanel.b, 0.72f}, 20.0f)
        .shadowSize = 0.0f;
    pulse(button(scene, "ClaimButton", &enabled, {0.5f, 0.0f}, {kCountdownX, 350}, {360, 100}, "CLAIM", kLeaf,
                 call(daily, &DailyRewardScript::GetDailyReward))
              .sceneObject());
    daily.RewardEnabled = &enabled;
    ww::Text& ready = label(widget(scene, "GetRewardText", &box, {0.5f, 0.0f}, {kCountdownX, 78}, {560, 64}),
                            "YOUR REWARD IS READY!", ww::Text::Font::Heading, 48.0f, kAmber);
    ready.outlineWidth = 3.0f;
    daily.GetRewardText = &ready.sceneObject();

    ww::SceneObject& waiting = fill(scene, "RewardDisabled", &box);
    label(widget(scene, "NextReward", &waiting, {0.5f, 0.0f}, {kCountdownX, 78}, {560, 60}), "NEXT REWARD IN",
          ww::Text::Font::Heading, 40.0f);
    disabled(button(scene, "ClaimButton", &waiting, {0.5f, 0.0f}, {kCountdownX, 350}, {360, 100},
                    "COME BACK LATER", kBark, nullptr));
    daily.RewardDisabled = &waiting;
    waiting.setActive(false);

    shopui::backButton(scene, screenObject, daily);
    rewardPopup(scene, screenObject, daily);
    daily.checkParts();
    screenObject.setActive(false);
    return daily;
}
