/*
 * Answers each launch-intent question with a log line and a default answer: false, with no error.
 */
#include "engine/sdk/DesktopAndroidBridge.h"

#include "engine/platform/Log.h"

namespace ww {

AndroidAnswer DesktopAndroidBridge::hasLaunchIntent(const std::string& packageName) {
    Log::info("AndroidBridge: desktop build: \"{}\" is not installed (no other application is)", packageName);
    return {};
}

}  // namespace ww
