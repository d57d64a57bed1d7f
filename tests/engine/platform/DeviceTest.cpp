#include <gtest/gtest.h>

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

TEST(Device, QuitIsAskedForNotImmediate) {
    Device device;
    EXPECT_FALSE(device.quitRequested());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

}  // namespace
