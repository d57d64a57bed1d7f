#pragma once

#include "engine/core/Component.h"

/// A component base with the nine level-event handlers, all empty here. Every menu screen is one;
/// `GameManager` raises these on every active GameController.
class GameController : public ww::Component {
public:
    virtual void OnLevelStart() {}
    virtual void OnLevelFailed() {}
    virtual void OnLevelRestart() {}
    virtual void OnLevelRevive() {}
    virtual void OnLevelPaused() {}
    virtual void OnLevelResume() {}
    virtual void OnLevelComplete() {}
    virtual void OnTaskComplete() {}
    virtual void OnFreeTimeWatchVideo() {}
};
