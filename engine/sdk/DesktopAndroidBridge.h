#pragma once

#include "engine/sdk/AndroidBridge.h"

namespace ww {

/// The Android bridge of a desktop build: there is no Android system to ask, so no other application is
/// ever installed. Each question is logged.
class DesktopAndroidBridge : public AndroidBridge {
public:
    AndroidAnswer hasLaunchIntent(const std::string& packageName) override;
};

}  // namespace ww
