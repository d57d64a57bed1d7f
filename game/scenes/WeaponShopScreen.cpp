// The weapon shop: three tabs over a panel of item cards on the left, a showcase of the chosen item on the
// right, and PLAY at the bottom right. Each item's display object is a full-screen layer holding both the
// showcase (name, picture, stat bars) and an amber frame over its own card, so the controller's "show exactly
// one display object" is also what marks the chosen card. The lock, price, grenade count and the buy buttons
// sit over the showcase's foot and are shown by the controller for the chosen item.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/content/Weapons.h"
#include "game/core/DataCentre.h"
#include "game/economy/WeaponSelectionController.h"
#include "game/scenes/EconomyScreens.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShopUi.h"
#include "game/widgets/PriceTag.h"

using namespace sceneui;
using Shop = WeaponSelectionController;
using Part = ww::Ref<ww::SceneObject> Shop::*;

namespace {

constexpr glm::vec2 kItemsCentre{390, 30};
constexpr glm::vec2 kItemsSize{700, 420};
constexpr glm::vec2 kShowcaseCentre{1010, 30};
constexpr glm::vec2 kShowcaseSize{460, 420};
constexpr float kFootY = 196.0f;  // the row of price, grenade count and buy buttons under the showcase
// The shop's body is placed from the middle of the screen's left edge, so on a taller window than 16:9 it
// stays centred between the top bar and the buttons at the bottom.
constexpr glm::vec2 kBodyAnchor{0.0f, 0.5f};

/// What the screen wires to a catalogue item: the operation that displays it and its display object.
struct ItemWiring {
    void (Shop::*choose)();
    Part display;
};

// In catalogue order: tab by tab, each in index order.
const std::array<ItemWiring, 8> kWiring = {{
    {&Shop::SMG, &Shop::SMG_Gun},
    {&Shop::AK47, &Shop::AK47_Gun},
    {&Shop::M4, &Shop::M4_Gun},
    {&Shop::Sniper, &Shop::Sniper_Gun},
    {&Shop::Pistol, &Shop::pistol},
    {&Shop::Shotgun, &Shop::Shot_Gun},
    {&Shop::Grenade1, &Shop::Grenade_Packof5},
    {&Shop::Grenade2, &Shop::Grenade_Packof10},
}};

const ItemWiring& wiringOf(const Weapon& item) {
    const auto at = size_t(&item - Weapons::all().data());
    assert(Weapons::all().size() == kWiring.size() && at < kWiring.size());
    return kWiring[at];
}

int countInTab(const Weapon& item) {
    return int(Weapons::inTab(item.tab).size());
}

struct Tab {
    const char* object;
    const char* label;
    void (Shop::*open)();
    Part panel, pressed, unpressed, popup;
    void (Shop::*buy)(int);
    void (Shop::*yes)();
    void (Shop::*no)();
    const char* popupObject;
    const char* question;
    const char* note;
};

const std::array<Tab, 3> kTabs = {{
    {"PrimaryTab", "PRIMARY", &Shop::PrimarySelection, &Shop::primaryPanel, &Shop::primaryPressed,
     &Shop::primaryUnpressed, &Shop::BuyPopUp_PrimaryWeapons, &Shop::BuyPrimaryGun, &Shop::YesPrimaryWeapon,
     &Shop::NoPrimaryWeapon, "BuyPrimary", "BUY THIS WEAPON?",
     "Pay once with your coins and it is yours for good."},
    {"SecondaryTab", "SECONDARY", &Shop::SecondarySelection, &Shop::secondaryPanel, &Shop::secondaryPressed,
     &Shop::secondaryUnpressed, &Shop::BuyPopUp_SecondaryWeapons, &Shop::BuySecondaryGun,
     &Shop::YesSecondaryWeapon, &Shop::NoSecondaryWeapon, "BuySecondary", "BUY THIS WEAPON?",
     "Pay once with your coins and it is yours for good."},
    {"GrenadeTab", "GRENADES", &Shop::GrenadeSelection, &Shop::grenadePanel, &Shop::grenadePressed,
     &Shop::grenadeUnpressed, &Shop::BuyPopUp_GrenadeWeapon, &Shop::BuyGrenadeWeapon, &Shop::YesGrenadeWeapon,
     &Shop::NoGrenadeWeapon, "BuyGrenades", "BUY GRENADES?", "Grenades last until you close the game."},
}};

std::span<ww::Ref<ww::SceneObject>> buyButtons(Shop& shop, ShopTab tab) {
    return tab == ShopTab::Primary     ? std::span<ww::Ref<ww::SceneObject>>(shop.buyPrimaryButtons)
           : tab == ShopTab::Secondary ? std::span<ww::Ref<ww::SceneObject>>(shop.buySecondaryButtons)
                                       : std::span<ww::Ref<ww::SceneObject>>(shop.buyGrenadeButtons);
}

/// Where card `index` of a tab with `count` cards sits, from the screen's top left, and how big the cards
/// are: four cards in two rows, two cards side by side at full height.
glm::vec2 cardCentre(int index, int count) {
    if (count == 2)
        return kItemsCentre + glm::vec2(index == 0 ? -170.0f : 170.0f, 0.0f);
    return kItemsCentre + glm::vec2(index % 2 == 0 ? -170.0f : 170.0f, index < 2 ? -102.0f : 102.0f);
}
glm::vec2 cardSize(int count) {
    return count == 2 ? glm::vec2(320, 396) : glm::vec2(320, 190);
}

/// One tab button: the open look ("Unpressed", amber) and the closed look ("Pressed", dark) as two images.
void tabButton(ww::Scene& scene, ww::SceneObject& tabs, const Tab& tab, int slot, Shop& shop) {
    ww::SceneObject& o =
        widget(scene, tab.object, &tabs, {0.5f, 0.5f}, {-230.0f + 230.0f * float(slot), 0}, {220, 64});
    o.addComponent<ww::Image>().setColor({0, 0, 0, 0});  // the pressable area; the looks draw over it
    o.addComponent<ww::Button>().addListener(call(shop, tab.open));
    const auto look = [&](const char* name, glm::vec4 face, glm::vec4 text) -> ww::SceneObject& {
        ww::SceneObject& l = fill(scene, name, &o);
        ww::Image& image = panel(l, face, 20.0f);
        image.highlight = 0.3f;
        image.outlineWidth = 3.0f;
        image.outlineColor = {0.0f, 0.0f, 0.0f, 0.4f};
        ww::Text& t = label(fill(scene, "Label", &l), tab.label, ww::Text::Font::Hud, 38.0f, text);
        t.shadowOffset = {0.0f, 0.0f};
        return l;
    };
    shop.*tab.unpressed = &look("Unpressed", kAmber, kForestDark);
    shop.*tab.pressed = &look("Pressed", kForest, {0.98f, 0.94f, 0.84f, 0.7f});
}

/// An item card in its tab's panel: picture, name and price ("OWNED" once bought); pressing it shows the
/// item.
void itemCard(ww::Scene& scene, ww::SceneObject& tabPanel, const Weapon& item, Shop& shop) {
    const int count = countInTab(item);
    const glm::vec2 size = cardSize(count);
    const bool tall = count == 2;
    ww::Button& card = button(scene, item.id, &tabPanel, kBodyAnchor, cardCentre(item.index, count), size, "",
                              kCream, call(shop, wiringOf(item).choose));
    card.pressedScale = 0.97f;
    ww::SceneObject& o = card.sceneObject();
    o.getComponent<ww::Image>()->highlight = 0.0f;  // a flat card: a button's gloss would box the picture in
    ww::SceneObject& art = widget(scene, "Picture", &o, {0.5f, 0.0f}, {0, tall ? 150.0f : 72.0f},
                                  tall ? glm::vec2(300, 150) : glm::vec2(240, 120));
    art.addComponent<ww::Image>().texture = paintShopItem(item.picture);
    ww::Text& name =
        label(widget(scene, "Name", &o, {0.5f, 1.0f}, {tall ? 0.0f : -72.0f, tall ? -120.0f : -28.0f},
                     {tall ? 300.0f : 160.0f, 40}),
              item.name, ww::Text::Font::Hud, tall ? 44.0f : 32.0f, kForestDark);
    name.shadowOffset = {0.0f, 0.0f};
    if (!tall)
        name.align = ww::Text::Align::Left;
    const glm::vec2 at{tall ? 0.0f : 76.0f, tall ? 140.0f : 66.0f};
    shopui::pricePill(scene, o, "Price", at.x, at.y, item.price);
    ww::SceneObject& owned = widget(scene, "Owned", &o, {0.5f, 0.5f}, at, {150, 46});
    panel(owned, kLeaf, 23.0f).shadowSize = 0.0f;
    label(fill(scene, "Label", &owned), "OWNED", ww::Text::Font::Hud, 34.0f);
    owned.setActive(false);
    auto& tag = o.addComponent<PriceTag>();
    tag.tab = int(item.tab);
    tag.index = item.index;
    tag.price = o.findChild("Price");
    tag.owned = &owned;
}

/// A horizontal stat bar in the showcase.
void statBar(ww::Scene& scene, ww::SceneObject& layer, const char* name, float y, float amount) {
    ww::SceneObject& row = widget(scene, name, &layer, kBodyAnchor, {kShowcaseCentre.x, y}, {400, 28});
    label(widget(scene, "Label", &row, {0.0f, 0.5f}, {50, 0}, {100, 28}), name, ww::Text::Font::Hud, 28.0f)
        .align = ww::Text::Align::Left;
    ww::SceneObject& track = widget(scene, "Track", &row, {1.0f, 0.5f}, {-140, 0}, {280, 16});
    panel(track, {0.0f, 0.0f, 0.0f, 0.5f}, 8.0f).shadowSize = 0.0f;
    ww::Image& bar = fill(scene, "Fill", &track).addComponent<ww::Image>();
    bar.setColor(kLeaf);
    bar.cornerRadius = 8.0f;
    bar.highlight = 0.4f;
    bar.fillMethod = ww::Image::FillMethod::Horizontal;
    bar.setFillAmount(amount);
}

/// An item's display layer: the showcase of the item and the frame marking its card as chosen. The bars
/// show a weapon's power and reach, a grenade pack's blast and size.
void displayLayer(ww::Scene& scene, ww::SceneObject& screenObject, const Weapon& item, Shop& shop) {
    const int count = countInTab(item);
    ww::SceneObject& layer = fill(scene, std::string(item.id) + "Display", &screenObject);
    ww::SceneObject& frame = widget(scene, "Selected", &layer, kBodyAnchor, cardCentre(item.index, count),
                                    cardSize(count) + glm::vec2(14, 14));
    ww::Image& ring = frame.addComponent<ww::Image>();
    ring.setColor({0, 0, 0, 0});
    ring.cornerRadius = 26.0f;
    ring.outlineWidth = 6.0f;
    ring.outlineColor = kAmber;
    ring.raycastTarget = false;
    label(widget(scene, "Name", &layer, kBodyAnchor, kShowcaseCentre + glm::vec2(0, -172), {420, 56}),
          item.name, ww::Text::Font::Heading, 44.0f)
        .outlineWidth = 2.0f;
    ww::Image& picture =
        widget(scene, "Picture", &layer, kBodyAnchor, kShowcaseCentre + glm::vec2(0, -58), {400, 200})
            .addComponent<ww::Image>();
    picture.texture = paintShopItem(item.picture);
    picture.raycastTarget = false;
    const bool grenade = item.tab == ShopTab::Grenade;
    // Power is damage a second on a log scale (10 to 1,000), so a bow and a spinning gun both read on one
    // bar.
    const float power = grenade ? item.damage / 100.0f : std::log10(item.damage * item.rate) / 3.0f;
    statBar(scene, layer, grenade ? "BLAST" : "POWER", kShowcaseCentre.y + 66.0f,
            std::clamp(power, 0.05f, 1.0f));
    statBar(scene, layer, grenade ? "PACK" : "RANGE", kShowcaseCentre.y + 100.0f,
            grenade ? float(item.packSize) / 10.0f : item.range / 100.0f);
    shop.*wiringOf(item).display = &layer;
}

void showcaseFoot(ww::Scene& scene, ww::SceneObject& screenObject, Shop& shop) {
    // In the picture's bottom right corner, which every item picture leaves empty, so the lock never hides
    // the weapon's muzzle or an arrow's head.
    ww::SceneObject& lockSpot =
        widget(scene, "Lock", &screenObject, kBodyAnchor, kShowcaseCentre + glm::vec2(168, 4), {150, 150});
    lockSpot.transform().setLocalScale({0.5f, 0.5f, 1.0f});
    lockBadge(scene, lockSpot, {0, 75});
    shop._lock = &lockSpot;

    ww::SceneObject& price = widget(scene, "WeaponPrice", &screenObject, kBodyAnchor,
                                    {kShowcaseCentre.x - 105, kFootY}, {200, 60});
    ww::Text& amount = shopui::pricePill(scene, price, "Pill", 0, 0, 0);
    amount.fontSize = 40.0f;
    price.transform().setLocalScale({1.25f, 1.25f, 1.0f});
    shop.WeaponPriceObject = &price;
    shop.priceLabel = &amount;

    ww::SceneObject& grenades = widget(scene, "TotalGrenades", &screenObject, kBodyAnchor,
                                       {kShowcaseCentre.x - 105, kFootY}, {200, 60});
    panel(grenades, {0.0f, 0.0f, 0.0f, 0.6f}, 30.0f).shadowSize = 0.0f;
    label(widget(scene, "Label", &grenades, {0.0f, 0.5f}, {62, 0}, {110, 40}), "YOU HAVE",
          ww::Text::Font::Hud, 28.0f);
    shop.totalGrenadeText = &label(widget(scene, "Count", &grenades, {1.0f, 0.5f}, {-45, 0}, {80, 50}), "0",
                                   ww::Text::Font::Hud, 44.0f, kAmber);
    shop.TotalGrenadesObject = &grenades;

    for (const Weapon& item : Weapons::all()) {
        const Tab& tab = kTabs[size_t(int(item.tab) - 1)];
        // A weapon's price stands beside its button; a grenade pack's (bought again and again) is on it.
        const std::string text = item.tab == ShopTab::Grenade ? "BUY " + std::to_string(item.price) : "BUY";
        ww::Button& buy = button(scene, std::string("Buy") + item.id, &screenObject, kBodyAnchor,
                                 {kShowcaseCentre.x + 115, kFootY}, {190, 72}, text, kAmber,
                                 call(shop, tab.buy, item.index));
        buyButtons(shop, item.tab)[size_t(item.index)] = &buy.sceneObject();
    }
}

/// The confirmation popup of one tab. When YES finds too little cash the insufficient-cash popup takes
/// this one's place, so one popup is open at a time and closing it returns to the shop.
void buyPopUp(ww::Scene& scene, ww::SceneObject& screenObject, const Tab& tab, Shop& shop) {
    ww::SceneObject& box = popup(scene, screenObject, tab.popupObject, 100, tab.question, 640, 330);
    shopui::note(scene, box, 140, tab.note);
    ww::Button& yes = button(scene, "YesButton", &box, {0.5f, 1.0f}, {-130, -70}, {220, 84}, "YES", kLeaf,
                             call(shop, tab.yes));
    yes.addListener([ref = ww::Ref<Shop>(shop), no = tab.no] {
        if (ref && ref->notEnoughCoinspopup && ref->notEnoughCoinspopup->activeSelf())
            (ref.get()->*no)();
    });
    button(scene, "NoButton", &box, {0.5f, 1.0f}, {130, -70}, {220, 84}, "NO", kBerry, call(shop, tab.no));
    shop.*tab.popup = box.parent();
}

void cashPopUps(ww::Scene& scene, ww::SceneObject& screenObject, Shop& shop) {
    ww::SceneObject& poor = popup(scene, screenObject, "NotEnoughCoins", 110, "NOT ENOUGH COINS", 640, 330);
    shopui::note(scene, poor, 140, "Hunt, claim your daily reward or visit the coin store, then come back.");
    // The menu scene makes it lead on to the cash store screen.
    button(scene, "GetCashButton", &poor, {0.5f, 1.0f}, {-130, -70}, {220, 84}, "GET COINS", kAmber,
           call(shop, &Shop::OkayDontHaveEnoughCoins));
    button(scene, "OkButton", &poor, {0.5f, 1.0f}, {130, -70}, {220, 84}, "OK", kLeaf,
           call(shop, &Shop::OkayDontHaveEnoughCoins));
    shop.notEnoughCoinspopup = poor.parent();

    ww::SceneObject& cash = popup(scene, screenObject, "BuyCoins", 120, "GET MORE COINS", 700, 420);
    label(widget(scene, "Daily", &cash, {0.5f, 0.0f}, {0, 130}, {600, 40}), "DAILY REWARD",
          ww::Text::Font::Hud, 40.0f, kAmber);
    shopui::note(scene, cash, 172, "Up to 2000 coins every day from the main menu.");
    label(widget(scene, "Hunting", &cash, {0.5f, 0.0f}, {0, 228}, {600, 40}), "HUNTING", ww::Text::Font::Hud,
          40.0f, kAmber);
    shopui::note(scene, cash, 270, "Every level you finish pays coins and a bonus.");
    // The menu scene makes it lead on to the cash store screen.
    button(scene, "CashStoreButton", &cash, {0.5f, 1.0f}, {-130, -70}, {240, 84}, "COIN STORE", kAmber,
           call(shop, &Shop::CloseBuyCoins));
    button(scene, "CloseButton", &cash, {0.5f, 1.0f}, {130, -70}, {220, 84}, "CLOSE", kBerry,
           call(shop, &Shop::CloseBuyCoins));
    shop.BuyCoinsWindow = cash.parent();
}

}  // namespace

WeaponSelectionController& buildWeaponShopScreen(ww::Scene& scene, ww::SceneObject& root) {
    ww::SceneObject& screenObject = sceneui::screen(scene, "WeaponShop", &root, {0.0f, 0.0f, 0.0f, 0.45f});
    auto& shop = screenObject.addComponent<Shop>();
    ww::Text* score = nullptr;
    ww::Text* cash = nullptr;
    shopui::topBar(scene, screenObject, cash, score);
    shop.totalCoins = cash;
    // The shop has no score field; the hunted count only changes in a level, and the menu is rebuilt after.
    score->setText(std::to_string(DataCentre::BirdHunted));
    shopui::title(scene, screenObject, "THE ARMOURY");
    // The "+" beside the coin badge: how to get more coins.
    button(scene, "GetCashButton", screenObject.findChild("TopBar"), {0.0f, 0.5f}, {300, 0}, {64, 64}, "+",
           kAmber, call(shop, &Shop::BuyCoins))
        .sceneObject()
        .findChild("Label")
        ->getComponent<ww::Text>()
        ->fontSize = 56.0f;

    ww::SceneObject& tabs =
        widget(scene, "Tabs", &screenObject, kBodyAnchor, {kItemsCentre.x, -222}, {700, 64});
    for (int t = 0; t < 3; ++t)
        tabButton(scene, tabs, kTabs[size_t(t)], t, shop);
    panel(widget(scene, "Items", &screenObject, kBodyAnchor, kItemsCentre, kItemsSize), kPanel, 26.0f)
        .outlineWidth = 3.0f;
    panel(widget(scene, "Showcase", &screenObject, kBodyAnchor, kShowcaseCentre, kShowcaseSize), kPanel,
          26.0f)
        .outlineWidth = 3.0f;
    const std::array<const char*, 3> panelNames = {"PrimaryItems", "SecondaryItems", "GrenadeItems"};
    for (int t = 0; t < 3; ++t) {
        ww::SceneObject& tabPanel = fill(scene, panelNames[size_t(t)], &screenObject);
        shop.*kTabs[size_t(t)].panel = &tabPanel;
        for (const Weapon& item : Weapons::inTab(ShopTab(t + 1)))
            itemCard(scene, tabPanel, item, shop);
    }
    for (const Weapon& item : Weapons::all())
        displayLayer(scene, screenObject, item, shop);
    showcaseFoot(scene, screenObject, shop);

    shop.playButton = &button(scene, "PlayButton", &screenObject, {1.0f, 1.0f}, {-160, -66}, {280, 100},
                              "PLAY", kLeaf, call(shop, &Shop::PlayButtonFunction))
                           .sceneObject();
    shopui::backButton(scene, screenObject, shop);
    for (const Tab& tab : kTabs)
        buyPopUp(scene, screenObject, tab, shop);
    cashPopUps(scene, screenObject, shop);
    shop.checkParts();
    screenObject.setActive(false);
    return shop;
}
