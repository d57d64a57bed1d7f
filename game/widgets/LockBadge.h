#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class SceneObject;
}

/// The badge on a carousel card that tells whether the card's item is unlocked: every frame it shows
/// `TaptoPlay` for an unlocked item, and `Locked` with `Info` for a locked one. Subclasses name the unlock
/// array; an empty one (no forest chosen yet) leaves the badge as it was.
class LockBadge : public ww::Component {
public:
    /// The card's index into the unlock array.
    int buttonID = 0;
    /// Shown while the item is unlocked.
    ww::Ref<ww::SceneObject> TaptoPlay;
    /// Shown while the item is locked.
    ww::Ref<ww::SceneObject> Locked;
    ww::Ref<ww::SceneObject> Info;

    void onUpdate() override;

protected:
    /// The unlock array the badge reads this frame.
    virtual std::span<const bool> flags() const = 0;

private:
    bool m_warned = false;  // the bad index is reported once, not every frame
};
