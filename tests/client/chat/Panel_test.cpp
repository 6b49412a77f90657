/*
 * Builds a panel and checks that its tiled background is the panel's first child, reaches past the
 * design space on its four sides and takes touches.
 */
#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/com/components/ZRPanel.h"
#include "client/game/view/chat/base/ZRUIBackGround.h"

namespace chattest {
namespace {

class Panel : public ChatStage {};

TEST_F(Panel, ThePanelBackgroundCoversTheDesignSpaceAndTakesTouches) {
    // Starts the static flag at false, so touchable tiles at the end have to come from building
    // the panel.
    game::view::chat::base::ZRUIBackGround::isTouchable = false;
    auto panel = std::make_shared<com::components::ZRPanel>();
    auto bg = std::dynamic_pointer_cast<game::view::chat::base::ZRUIBackGround>(panel->background);
    ASSERT_TRUE(bg);
    EXPECT_EQ(panel->getChildIndex(bg.get()), 0);
    ASSERT_EQ(bg->numChildren(), 30u);
    const auto b = bg->getBounds(bg.get());
    EXPECT_LT(b.x, 0);
    EXPECT_LT(b.y, 0);
    EXPECT_GT(b.x + b.width, static_cast<float>(game::common::Constants::virtualWidth));
    EXPECT_GT(b.y + b.height, static_cast<float>(game::common::Constants::virtualHeight));
    for (const auto& tile : bg->children()) EXPECT_TRUE(tile->touchable());
}

}  // namespace
}  // namespace chattest
