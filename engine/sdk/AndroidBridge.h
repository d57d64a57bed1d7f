#pragma once

#include <string>

namespace ww {

/// The answer of a question put to the Android system: the value, or the error the system raised (then the
/// value is false).
struct AndroidAnswer {
    bool value = false;
    /// Empty when the question was answered.
    std::string error;
};

/// Questions put to the Android system through the game's activity. Provided through `Engine::services()`;
/// on desktop the implementation is `DesktopAndroidBridge`, on Android a JNI bridge through SDL's activity
/// (docs/android.md).
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    /// Whether the package manager has a launch intent for the application `packageName`, that is whether
    /// that application is installed and can be started.
    virtual AndroidAnswer hasLaunchIntent(const std::string& packageName) = 0;
};

}  // namespace ww
