#include <gtest/gtest.h>

#include "client/game/common/Constants.h"
#include "engine/core/Error.h"
#include "engine/display/Quad.h"

using game::common::Constants;

TEST(ScaleFactors, FollowScreenHeight) {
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
    EXPECT_FLOAT_EQ(q->x(), static_cast<float>((853 - 100) * 0.5 + 12 / 1.2));
    EXPECT_FLOAT_EQ(q->y(), static_cast<float>((640 - 40) * 0.5 + 24 / 1.2));
    Constants::setXToStageCenter(*q, 0, false);
    EXPECT_FLOAT_EQ(q->x(), 853 * 0.5f);
    Constants::applyScreen(960, 640);
}
