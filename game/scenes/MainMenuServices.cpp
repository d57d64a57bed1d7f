#include "game/scenes/MainMenuServices.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/PromoPictures.h"
#include "game/scenes/SceneUi.h"
#include "game/services/GPGEnabler.h"
#include "game/services/IconPromo_script.h"
#include "game/services/MarketingIconScript.h"
#include "game/services/TestScript.h"

using namespace sceneui;

namespace {

/// The game-services platform's colour, so the sign-in button reads as the account's and not the game's.
constexpr glm::vec4 kAccount{0.16f, 0.58f, 0.48f, 1.0f};

/// The promotion icons: their button names are the keys of the promotion table in the settings.
struct PromoIcon {
    const char* name;
    PromoPicture picture;
};
constexpr PromoIcon kPromoIcons[] = {
    {"AnglersLakeIcon", PromoPicture::AnglersLake},
    {"DuckMarshIcon", PromoPicture::DuckMarsh},
    {"RidgeArcheryIcon", PromoPicture::RidgeArchery},
    {"TrailRiderIcon", PromoPicture::TrailRider},
};

void signInButton(ww::Scene& scene, ww::SceneObject& menuObject, ww::SceneObject& top) {
    auto& enabler = menuObject.addComponent<GPGEnabler>();
    // Under the score badge, right of the title: the top centre is the second banner's.
    ww::Button& signIn = button(scene, "SignInButton", &top, {1.0f, 0.5f}, {-150, 100}, {220, 66}, "SIGN IN",
                                kAccount, call(enabler, &GPGEnabler::signinbtn_click));
    enabler.signin_btn = &signIn.sceneObject();
}

void promoIcons(ww::Scene& scene, ww::SceneObject& menuObject, ww::SceneObject& top) {
    auto& marketing = menuObject.addComponent<MarketingIconScript>();
    auto& promo = menuObject.addComponent<IconPromo_script>();
    // A row under the coin badge, left of the title: the top centre is the second banner's.
    float x = 70.0f;
    for (const PromoIcon& icon : kPromoIcons) {
        ww::SceneObject& o = widget(scene, icon.name, &top, {0.0f, 0.5f}, {x, 100}, {60, 60});
        ww::Image& face = o.addComponent<ww::Image>();
        face.texture = paintPromoIcon(icon.picture);
        face.shadowSize = 8.0f;
        face.shadowColor = kShadow;
        face.cornerRadius = 13.0f;
        // The press hands over the icon's own name, as the table is keyed by the buttons' names.
        o.addComponent<ww::Button>().addListener(
            [ref = ww::Ref<IconPromo_script>(promo), name = std::string(icon.name)] {
                if (IconPromo_script* p = ref.get())
                    p->Button_Click(name);
            });
        marketing.marketingICONS.push_back(&o);
        x += 72.0f;
    }
}

void adTestPanel(ww::Scene& scene, ww::SceneObject& menuObject) {
    ww::SceneObject& box = widget(scene, "AdTestPanel", &menuObject, {0.0f, 0.5f}, {140, 10}, {240, 356});
    panel(box, {0.0f, 0.0f, 0.0f, 0.55f}, 16.0f);
    label(widget(scene, "Heading", &box, {0.5f, 0.0f}, {0, 26}, {220, 30}), "AD TEST", ww::Text::Font::Hud,
          28.0f, kAmber);
    auto& test = box.addComponent<TestScript>();
    const struct {
        const char* name;
        const char* text;
        void (TestScript::*call)();
    } buttons[] = {
        {"ShowFBBanner", "RECT UP", &TestScript::ShowFBBanner},
        {"HideFBBanner", "RECT DOWN", &TestScript::HideFBBanner},
        {"ShowBanner", "BANNER UP", &TestScript::ShowBanner},
        {"HideBanner", "BANNER DOWN", &TestScript::HideBanner},
        {"Showint", "INTERSTITIAL", &TestScript::Showint},
    };
    float y = 80.0f;
    for (const auto& b : buttons) {
        button(scene, b.name, &box, {0.5f, 0.0f}, {0, y}, {210, 48}, b.text, kBark, call(test, b.call));
        y += 58.0f;
    }
}

}  // namespace

void buildMainMenuServices(ww::Scene& scene, ww::SceneObject& menuObject) {
    ww::SceneObject& top = *menuObject.findChild("TopBar");
    signInButton(scene, menuObject, top);
    promoIcons(scene, menuObject, top);
    if (TestScript::devPanel)
        adTestPanel(scene, menuObject);
}
