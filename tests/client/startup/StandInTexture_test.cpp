/*
 * Checks that LayoutKit returns a texture even for an unknown name and warns once per name, by
 * collecting warnings through a replaced log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

TEST(StandInTexture, AMissingTextureIsReportedOncePerName) {
    std::vector<std::string> warnings;
    auto previous = engine::log::setSink([&](engine::log::Level level, std::string_view m) {
        if (level == engine::log::Level::Warn) warnings.emplace_back(m);
    });
    using game::view::viewBase::LayoutKit;
    // A screen asks again on every change of an input field.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(LayoutKit::texture("no_such_texture_a"));
    EXPECT_TRUE(LayoutKit::texture("no_such_texture_b"));
    // Asked again after another name, so remembering just the latest name would not pass.
    EXPECT_TRUE(LayoutKit::texture("no_such_texture_a"));
    // The sink writes to a local vector and must be replaced before that goes out of scope.
    engine::log::setSink(previous);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no_such_texture_a"), std::string::npos);
    EXPECT_NE(warnings[1].find("no_such_texture_b"), std::string::npos);
}
