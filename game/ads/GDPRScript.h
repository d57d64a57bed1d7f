#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
class Text;
}  // namespace ww

/// The privacy-consent panel: the player accepts or rejects personalised advertising, the choice goes to
/// the video ad network as consent metadata and is kept in the engine's settings store, and the game moves
/// on. At the start of the game the panel waits for a choice on the first run and is hidden at once on
/// every later run; either way `nextScene` loads 2 s later. The settings screen carries a second panel
/// (with no `nextScene`) that a player opens to change the choice; it is sent and kept the same way and the
/// panel closes.
class GDPRScript : public ww::Component {
public:
    /// Settings-store keys: 1 once a choice was made (absent before), and the choice itself (1 accepted,
    /// 0 rejected). The primary ad network's requests read the choice.
    static constexpr const char* kChoiceMadeKey = "GDPRPenal";
    static constexpr const char* kAcceptedKey = "AdmobGdpr";
    /// Seconds of game time from the choice (or, on a later run, from the start) to `nextScene`.
    static constexpr float kMoveOnSeconds = 2.0f;

    /// The panel object.
    ww::Ref<ww::SceneObject> PrivacyPenal;
    /// The scene loaded `kMoveOnSeconds` after the choice, by name; empty for a panel that only closes.
    std::string nextScene;
    /// Says the choice in force (or, before one, that nothing personal is shared yet); may be missing.
    ww::Ref<ww::Text> choiceText;

    /// The panel's buttons: record consent, or refusal.
    void AcceptGdprButton();
    void RejectGdprButton();
    /// Opens the privacy-policy page (the setting "links.privacyPolicy") in the platform's browser; the
    /// panel and the stored choice stay as they are.
    void PrivacyLink();
    /// Shows the panel again, saying the choice in force, so the player can change it.
    void ShowPanel();
    /// Loads `nextScene`; a delayed call.
    void PlayScene();

    const ww::OperationTable* operations() const override;
    /// Says the choice in force; on a later run (a choice is stored) hides the panel and moves on after
    /// `kMoveOnSeconds`.
    void onStart() override;

    /// Whether the player has made a choice, and whether it was consent (false before a choice).
    static bool choiceMade();
    static bool consented();

private:
    void record(bool accepted);
    /// Puts the choice in force into `choiceText`.
    void sayChoice();
};
