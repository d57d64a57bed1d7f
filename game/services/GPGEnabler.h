#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
}

/// The menu's sign-in button. A player who signed in before ("GPGLoggedIn" is 1) is signed in again at
/// start and never sees it; anyone else sees it until the platform says they are signed in.
class GPGEnabler : public ww::Component {
public:
    /// The sign-in button; its press calls `signinbtn_click`.
    ww::Ref<ww::SceneObject> signin_btn;

    /// Signs in through the manager.
    void signinbtn_click();

    void onEnable() override;
    void onUpdate() override;

private:
    void showButton(bool shown);

    bool m_started = false;
};
