/*
 * Builds the privacy consent popup: an explanation, a line for the choice, two answer buttons and
 * a policy link. The script goes onto the owner first, because the buttons and the link bind their
 * clicks to it as they are built; it then receives the two objects it drives.
 */
#include "game/scenes/ConsentPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ads/GDPRScript.h"
#include "game/scenes/SceneUi.h"

using namespace sceneui;

namespace {

constexpr const char* kExplanation =
    "Wildwood Hunt is free to play because it shows ads. If you accept, our ad partners may use data from "
    "this device to choose ads that suit you. If you reject, you still see ads, only less personal ones. "
    "You can change your choice at any time in Settings.";

/// The privacy-policy link: a flat text button, underlined, in the accent colour.
void privacyLink(ww::Scene& scene, ww::SceneObject& box, GDPRScript& consent) {
    ww::SceneObject& link = widget(scene, "PrivacyLink", &box, {0.5f, 1.0f}, {0, -46}, {320, 48});
    link.addComponent<ww::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f});
    link.addComponent<ww::Button>().addListener(call(consent, &GDPRScript::PrivacyLink));
    label(fill(scene, "Label", &link), "READ OUR PRIVACY POLICY", ww::Text::Font::Hud, 30.0f, kAmber);
    // The width is fixed at 236 and does not follow the label, so new wording needs a new width.
    panel(widget(scene, "Underline", &link, {0.5f, 1.0f}, {0, -8}, {236, 2}), kAmber, 0.0f).shadowSize = 0.0f;
}

}  // namespace

GDPRScript& buildConsentPanel(ww::Scene& scene, ww::SceneObject& owner, int drawOrder) {
    auto& consent = owner.addComponent<GDPRScript>();
    ww::SceneObject& box = popup(scene, owner, "PrivacyPenal", drawOrder, "YOUR PRIVACY", 800, 540);
    ww::Text& text = label(widget(scene, "Explanation", &box, {0.5f, 0.0f}, {0, 188}, {700, 150}),
                           kExplanation, ww::Text::Font::Body, 28.0f, {0.92f, 0.94f, 0.88f, 1.0f});
    text.wrap = true;
    consent.choiceText = &label(widget(scene, "Choice", &box, {0.5f, 0.0f}, {0, 292}, {700, 36}), "",
                                ww::Text::Font::Hud, 32.0f, kAmber);
    // Both answers the same size, colour and weight: neither is the easy way through.
    button(scene, "AcceptButton", &box, {0.5f, 1.0f}, {-160, -150}, {280, 88}, "ACCEPT", kLeaf,
           call(consent, &GDPRScript::AcceptGdprButton));
    // Mirrors ACCEPT about the centre: 280 wide at 160 either side leaves a gap of 40.
    button(scene, "RejectButton", &box, {0.5f, 1.0f}, {160, -150}, {280, 88}, "REJECT", kLeaf,
           call(consent, &GDPRScript::RejectGdprButton));
    privacyLink(scene, box, consent);
    // The box is only the inner part; its parent is what gets shown or hidden as a whole.
    consent.PrivacyPenal = box.parent();
    return consent;
}
