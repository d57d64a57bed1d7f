#pragma once

#include "engine/core/Component.h"

namespace ww {

/// Marks its object as a decal of its scene (see Decals): counted against the scene's cap, and removed,
/// oldest first, when newer ones push it out.
class Decal : public Component {
public:
    void onEnable() override;

private:
    bool m_counted = false;
};

}  // namespace ww
