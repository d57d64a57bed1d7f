// The consent panel reaches both ad networks. The video network is told the choice at the moment it is made
// (as its "gdpr" metadata); the primary network's requests read the stored choice each time they are
// built. The choice lives in the engine's settings store and is written to disk at once, so a crash right
// after the press cannot bring the panel back.

#include "game/ads/GDPRScript.h"

#include "engine/core/OperationTable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/sdk/VideoAdNetwork.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"

namespace {

ww::SettingsStore& settings() {
    return ww::Engine::current().settings();
}

/// Tells the video ad network whether the player consented.
void sendToVideoNetwork(bool accepted) {
    const char* consent = accepted ? "true" : "false";
    if (ww::VideoAdNetwork* video = ww::Engine::current().services().find<ww::VideoAdNetwork>()) {
        video->setMetaData("gdpr", "consent", consent);
        ww::Log::info("GDPRScript: video network told gdpr consent = {}", consent);
    } else {
        ww::Log::warning("GDPRScript: no video network to tell gdpr consent = {}; it hears nothing", consent);
    }
}

}  // namespace

const ww::OperationTable* GDPRScript::operations() const {
    static const ww::OperationTable table =
        ww::OperationTable(Component::operations()).add("PlayScene", &GDPRScript::PlayScene);
    return &table;
}

bool GDPRScript::choiceMade() {
    return settings().getInt(kChoiceMadeKey) == 1;
}

bool GDPRScript::consented() {
    return choiceMade() && settings().getInt(kAcceptedKey) == 1;
}

void GDPRScript::onStart() {
    sayChoice();
    if (!choiceMade())
        return;
    if (PrivacyPenal)
        PrivacyPenal->setActive(false);
    if (!nextScene.empty())
        invoke("PlayScene", kMoveOnSeconds);
}

void GDPRScript::AcceptGdprButton() {
    record(true);
}

void GDPRScript::RejectGdprButton() {
    record(false);
}

void GDPRScript::record(bool accepted) {
    sendToVideoNetwork(accepted);
    settings().setInt(kAcceptedKey, accepted ? 1 : 0);
    settings().setInt(kChoiceMadeKey, 1);
    if (!settings().save())
        ww::Log::warning(
            "GDPRScript: the consent choice could not be written yet ({}); it is kept and written "
            "again at the end of the frame",
            settings().lastError());
    ww::Log::info("GDPRScript: personalised ads {}", accepted ? "accepted" : "rejected");
    if (PrivacyPenal)
        PrivacyPenal->setActive(false);
    if (!nextScene.empty())
        invoke("PlayScene", kMoveOnSeconds);
}

void GDPRScript::PrivacyLink() {
    ww::Engine::current().device().openURL(GameSettings::Text("links.privacyPolicy"));
}

void GDPRScript::ShowPanel() {
    sayChoice();
    if (PrivacyPenal)
        PrivacyPenal->setActive(true);
}

void GDPRScript::sayChoice() {
    if (choiceText)
        choiceText->setText(!choiceMade() ? "NOTHING PERSONAL IS SHARED UNTIL YOU CHOOSE"
                            : consented() ? "YOU NOW ALLOW PERSONALISED ADS"
                                          : "YOU NOW SEE LESS PERSONAL ADS");
}

void GDPRScript::PlayScene() {
    ww::Engine::current().scenes().loadScene(nextScene);
}
