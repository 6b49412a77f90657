/*
 * Checks screen scaling and device naming with tables of sizes and system strings. Both classes
 * keep their current values in static state, so the tests that apply a screen or a device put it
 * back or reset it.
 */
#include <gtest/gtest.h>

#include "client/game/common/Constants.h"
#include "client/game/utils/DeviceType.h"
#include "engine/core/Error.h"
#include "engine/display/Quad.h"

using game::common::Constants;

TEST(ScaleFactors, FollowScreenHeight) {
    // For 1024 x 768 the scale is 768 / 640 = 1.2 and the virtual width 1024 / 1.2 = 853.3, cut to
    // 853; scaleX is the width over 960. 1200 x 800 is exactly 3:2 and does not count as narrower.
    struct Case {
        int w, h;
        double scale, scaleX;
        int virtualWidth;
        bool scaleWidth;
    };
    // scale = h / 640; virtual width = w / scale truncated; narrower than 3:2 scales the width.
    for (auto c : {Case{960, 640, 1.0, 1.0, 960, false}, Case{1024, 768, 1.2, 1024.0 / 960, 853, true},
                   Case{1136, 640, 1.0, 1136.0 / 960, 1136, false},
                   Case{1920, 1080, 1.6875, 2.0, 1137, false}, Case{1200, 800, 1.25, 1.25, 960, false}}) {
        auto k = Constants::forScreen(c.w, c.h);
        EXPECT_DOUBLE_EQ(k.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(k.scale_x, c.scaleX) << c.w << "x" << c.h;
        EXPECT_EQ(k.virtualWidth, c.virtualWidth) << c.w << "x" << c.h;
        EXPECT_EQ(k.virtualHeight, 640) << c.w << "x" << c.h;
        EXPECT_EQ(k.isScaleWidth, c.scaleWidth) << c.w << "x" << c.h;
    }
    EXPECT_THROW(Constants::forScreen(0, 640), engine::Error);
}

TEST(ScaleFactors, CentringUsesTheDesignSpace) {
    Constants::applyScreen(1024, 768);
    auto q = std::make_shared<engine::Quad>(100, 40);
    Constants::setToStageCenter(*q, 12, 24);
    // Offsets are in screen pixels and divided by the scale: 376.5 + 10 = 386.5 across, 300 + 20 =
    // 320 down.
    EXPECT_FLOAT_EQ(q->x(), static_cast<float>((853 - 100) * 0.5 + 12 / 1.2));
    EXPECT_FLOAT_EQ(q->y(), static_cast<float>((640 - 40) * 0.5 + 24 / 1.2));
    Constants::setXToStageCenter(*q, 0, false);
    // With false the object's own width is not subtracted, so its left edge lands on the middle,
    // 426.5.
    EXPECT_FLOAT_EQ(q->x(), 853 * 0.5f);
    Constants::applyScreen(960, 640);
}

TEST(DeviceKind, FromTheOperatingSystemString) {
    using game::utils::DeviceType;
    // The first row names both iPhone and iPad and must give the iPad kind, so iPad has to be
    // tested first. Plain Linux is a desktop only with the desktop profile set.
    struct Case {
        const char* os;
        double dpi;
        bool desktopProfile;
        const char* kind;
    };
    for (auto c : {Case{"iPhone OS 6.1 iPad3,4", 264, false, "ipad3"}, Case{"iPad2,1", 132, false, "ipad2"},
                   Case{"iPad1,1", 132, false, "ipad"}, Case{"iPhone5,2", 326, false, "iphone4"},
                   Case{"iPhone2,1", 163, false, "iphone3"}, Case{"iTouch", 163, false, "itouch"},
                   Case{"Mac OS 10.8", 96, false, "desktop"}, Case{"Windows 7", 96, false, "desktop"},
                   Case{"Android (Linux)", 320, false, "misc"}, Case{"Linux", 96, false, "misc"},
                   Case{"Linux", 96, true, "desktop"}})
        EXPECT_EQ(DeviceType::classify(c.os, c.dpi, c.desktopProfile), c.kind) << c.os;

    // The kind is remembered between calls, so it is cleared before setting one and again
    // afterwards.
    DeviceType::reset();
    DeviceType::setDevice("iPhone5,2", 326, false);
    EXPECT_EQ(DeviceType::getType(), "iphone4");
    EXPECT_TRUE(DeviceType::isIOS());
    DeviceType::reset();
    EXPECT_FALSE(DeviceType::isIOS());
}
