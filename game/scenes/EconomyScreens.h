#pragma once

class BirdSelectionController;
class CashStoreScript;
class DailyRewardScript;
class WeaponSelectionController;

namespace ww {
class Scene;
class SceneObject;
}  // namespace ww

/// Builders of the shop and reward screens under the menu root, one per screen. Each builds the screen's
/// widgets under `root`, sets every part its controller drives, wires the screen's own buttons (a BACK
/// button at the bottom left goes to the previous screen), leaves the screen hidden and returns its
/// controller. The links to other screens and scenes are wired by the menu scene.

/// The weapon shop, "WeaponShop": tabs, item cards, showcase, buy and cash popups. Its "PlayButton" hands
/// the open tab to the level (PlayButtonFunction) and nothing more; the menu scene adds the level start.
WeaponSelectionController& buildWeaponShopScreen(ww::Scene& scene, ww::SceneObject& root);
/// The daily reward, "DailyReward": countdown, claim button and the popup announcing the amount.
DailyRewardScript& buildDailyRewardScreen(ww::Scene& scene, ww::SceneObject& root);
/// The cash store, "CashStore": the balance and the cash offers.
CashStoreScript& buildCashStoreScreen(ww::Scene& scene, ww::SceneObject& root);
/// The bird selection, "BirdSelection": one carousel of bird cards per forest, centred on the last
/// unlocked bird.
BirdSelectionController& buildBirdSelectionScreen(ww::Scene& scene, ww::SceneObject& root);
