#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

using namespace ww;

namespace {

struct UrlCase {
    const char* url;
    bool opened;
};
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << '"' << c.url << '"';
}
class DeviceOpenUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DeviceOpenUrl, OnlyWebAddressesAreOpened) {
    Device device;
    Log::clearCaptured();
    EXPECT_EQ(device.openURL(GetParam().url), GetParam().opened);
    EXPECT_EQ(device.lastOpenedURL(), GetParam().opened ? GetParam().url : "");
    if (!GetParam().opened) {
        EXPECT_TRUE(Log::contains("only http and https addresses are opened"));
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, DeviceOpenUrl,
                         ::testing::Values(UrlCase{"https://example.org/privacy", true},
                                           UrlCase{"HTTP://example.org", true}, UrlCase{"", false},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https://", false}));

// A device that may not launch the browser (the default, as in tests and scripted runs) still accepts and
// logs the address, so the caller's flow is the same as at a display.
TEST(Device, WithoutTheBrowserTheAddressIsLoggedAndAccepted) {
    Device device;
    device.setHasDisplay(true);
    Log::clearCaptured();
    EXPECT_FALSE(device.launchesBrowser());
    EXPECT_TRUE(device.openURL("https://example.org/store"));
    EXPECT_TRUE(
        Log::contains("Device: opening https://example.org/store (no browser is launched in this run)"));
}

TEST(Device, QuitIsAskedForNotImmediate) {
    Device device;
    EXPECT_FALSE(device.quitRequested());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

TEST(Device, ResidentMemoryCountsPagesTheGameHasTouched) {
    Device device;
    const long before = device.residentMemoryKb();
    ASSERT_GT(before, 0);
    // 64 MB written to become resident: the figure rises by about that much, not by its virtual size alone.
    std::vector<char> block(64u << 20);
    std::memset(block.data(), 1, block.size());
    EXPECT_GE(device.residentMemoryKb() - before, 48l << 10);
    EXPECT_EQ(block[block.size() / 2], 1);
}

}  // namespace
