/*
 * Pins which strings isWebAddress accepts as web addresses: https with a host, the scheme in
 * either case.
 */
#include <gtest/gtest.h>

#include "client/sdk/DGoogleENDevice.h"

namespace {

TEST(ShareAddress, OnlyHttpsAddressesOpen) {
    for (const char* ok : {"https://example.com/page", "HTTPS://example.com", "https://a.b/c?d=e&f=g"})
        EXPECT_TRUE(sdk::DGoogleENDevice::isWebAddress(ok)) << ok;
    // Near misses count too: an empty host, a leading quote or space, a space or line break
    // inside.
    for (const char* bad : {"", "https://", "http://example.com", "javascript:alert(1)", "file:///etc/passwd",
                            "\"https://example.com\"", "https:///x", "https://exa mple.com", "https://x\ny",
                            "intent://scan/#Intent;end", " https://example.com"})
        EXPECT_FALSE(sdk::DGoogleENDevice::isWebAddress(bad)) << bad;
}

}  // namespace
