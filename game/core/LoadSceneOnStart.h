#pragma once

#include <string>

#include "engine/core/Component.h"

/// Loads `sceneName` as soon as it starts: a scene that only passes the player on.
class LoadSceneOnStart : public ww::Component {
public:
    std::string sceneName;
    void onStart() override;
};
