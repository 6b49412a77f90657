/*
 * Drives the button, tab, tab menu and background sprite through simulated touches on the
 * fixture's stage and checks their state, events and look. A custom button keeps its pieces in an
 * inner content sprite, which is what shrinks or fades, while its own display list holds that
 * sprite and whatever is added beside it. Tabs work alone or under a menu, which takes over their
 * placing and their selection. The expected coordinates depend on each control being placed before
 * it is touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "client/com/components/CustomButton.h"
#include "client/com/components/TabButton.h"
#include "client/com/components/TabMenu.h"
#include "client/com/components/ZRSprite.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace widgets_test {
namespace {

using com::components::CustomButton;
using com::components::TabButton;
using com::components::TabMenu;

// A button with three pieces of 100 by 40 stacked at the origin, so its touch area is that size.
// It also opens the inherited content sprite to the tests.
class GemSocket : public CustomButton {
public:
    GemSocket() {
        for (int i = 0; i < 3; ++i) {
            auto q = std::make_shared<engine::Quad>(100, 40);
            q->setName("piece" + std::to_string(i));
            addQuiackChild(q);
        }
    }
    const engine::Ptr<engine::Sprite>& contents() const { return mContents; }
};

TEST_F(Widgets, CustomButtonRoutesChildOperationsToItsContent) {
    auto button = std::make_shared<GemSocket>();
    EXPECT_EQ(button->numChildren(), 3);
    // children() shows the button's real display list, with just the content sprite in it, while
    // numChildren() counts the pieces inside that sprite.
    ASSERT_EQ(button->children().size(), 1u);
    EXPECT_EQ(button->children()[0], button->contents());
    EXPECT_EQ(button->getChildAt(1)->name(), "piece1");
    auto p2 = button->getChildByName("piece2");
    ASSERT_TRUE(p2);
    EXPECT_EQ(button->getChildIndex(p2.get()), 2);
    EXPECT_TRUE(button->contains(p2.get()));
    // The order becomes piece2, piece1, piece0, and the move below then makes it piece1, piece2,
    // piece0.
    button->swapChildrenAt(0, 2);
    EXPECT_EQ(button->getChildAt(0)->name(), "piece2");
    button->setChildIndex(p2.get(), 1);
    EXPECT_EQ(button->getChildAt(1), p2);
    auto first = button->addQuiackChildAt(std::make_shared<engine::Quad>(5, 5), 0);
    EXPECT_EQ(button->getChildAt(0), first);
    button->removeQuickChild(first);
    // With the new quad gone, this removes piece1 and leaves two pieces.
    button->removeChildAt(0);
    EXPECT_EQ(button->numChildren(), 2);
    // addChild places beside the content, outside the press effect.
    auto badge = std::make_shared<engine::Quad>(10, 10);
    button->addChild(badge);
    // The badge counts in the real display list but not in numChildren().
    EXPECT_EQ(button->children().size(), 2u);
    EXPECT_EQ(button->numChildren(), 2);
    button->clearChild();
    EXPECT_EQ(button->numChildren(), 0);
}

TEST_F(Widgets, CustomButtonPressDroppedBeyondTheTolerance) {
    auto button = std::make_shared<GemSocket>();
    button->setPosition(100, 100);  // stage bounds 100..200 x 100..140
    sceneLayer->addChild(button);
    int triggered = 0;
    button->addEventListener(engine::Event::TRIGGERED, [&](engine::Event&) { ++triggered; });
    struct Case {
        float moveX;
        int fires;
    };
    // The right edge is at 200. A finger 49 beyond it still counts as on the button, one 51 beyond
    // does not.
    for (const auto& c : {Case{200 + 49, 1}, Case{200 + 51, 0}}) {
        triggered = 0;
        touch(engine::TouchPhase::Began, 150, 120);
        EXPECT_TRUE(button->isPressed());
        EXPECT_FLOAT_EQ(button->contents()->scaleX(), 0.9f);
        touch(engine::TouchPhase::Moved, c.moveX, 120);
        // Coming back does not revive a dropped press: in the second case the finger is lifted
        // over the button and nothing fires.
        touch(engine::TouchPhase::Moved, 150, 120);
        touch(engine::TouchPhase::Ended, 150, 120);
        EXPECT_EQ(triggered, c.fires) << c.moveX;
        // The content returns to full size whether the press fired or was dropped.
        EXPECT_FLOAT_EQ(button->contents()->scaleX(), 1.0f);
    }
    button->setEnabled(false);
    EXPECT_FLOAT_EQ(button->contents()->alpha(), 0.5f);
    tap(150, 120);
    EXPECT_EQ(triggered, 0);
    button->setEnabled(true);
    // The press ignored while the button was disabled leaves nothing behind that would block this
    // one.
    tap(150, 120);
    EXPECT_EQ(triggered, 1);
}

engine::Ptr<TabButton> tab(float x, float y) {
    auto t = std::make_shared<TabButton>(engine::Texture::solid(80, 60, 0x333333ff),
                                         engine::Texture::solid(80, 60, 0x999999ff), "tab");
    t->setPosition(x, y);
    return t;
}

TEST_F(Widgets, TabMenuTakesItsTabsAndKeepsOneSelected) {
    auto a = tab(40, 100), b = tab(40, 180);
    // The menu moves to the place of its first tab and turns the tabs' positions into its own
    // coordinates, so they stay where they were on the stage: b goes from 180 to 180 - 100 = 80.
    auto menu = std::make_shared<TabMenu>(std::vector<engine::Ptr<TabButton>>{a, b});
    EXPECT_FLOAT_EQ(menu->x(), 40);
    EXPECT_FLOAT_EQ(menu->y(), 100);
    EXPECT_FLOAT_EQ(b->x(), 0);
    EXPECT_FLOAT_EQ(b->y(), 80);
    sceneLayer->addChild(menu);
    int changes = 0;
    menu->addEventListener(engine::Event::CHANGE, [&](engine::Event&) { ++changes; });
    // On the stage b covers x 40 to 120 and y 180 to 240.
    tap(80, 210);
    EXPECT_EQ(menu->selectedButton(), b);
    EXPECT_EQ(menu->selectedIndex(), 1);
    EXPECT_TRUE(b->selected());
    EXPECT_EQ(b->textField()->format().color, 0xFFFFFFu);
    EXPECT_EQ(a->textField()->format().color, 0xFFFFFFu);  // never selected: default colour
    tap(80, 130);
    EXPECT_EQ(changes, 2);
    // Choosing a makes the menu deselect b, which then takes the grey of a tab that has lost its
    // selection.
    EXPECT_FALSE(b->selected());
    EXPECT_EQ(b->textField()->format().color, 0x999999u);
    tap(80, 130);  // the selected tab: nothing
    menu->setSelectedIndex(0);
    // Neither the tap on the selected tab nor setting its index again sends CHANGE.
    EXPECT_EQ(changes, 2);
    // From here on, setting the current index again does send CHANGE.
    menu->registerAutoClick();
    menu->setSelectedIndex(0);
    EXPECT_EQ(changes, 3);
    // An index past the last tab is ignored and the selection stays.
    menu->setSelectedIndex(7);
    EXPECT_EQ(menu->selectedButton(), a);
}

TEST_F(Widgets, TabButtonWithoutOwnerAndItsCaptionDefaults) {
    auto t = std::make_shared<TabButton>(engine::Texture::solid(80, 60, 0x333333ff),
                                         engine::Texture::solid(80, 60, 0x999999ff));
    EXPECT_EQ(t->fontName(), "Verdana");
    EXPECT_EQ(t->fontSize(), 24);
    EXPECT_EQ(t->text(), "");
    sceneLayer->addChild(t);
    int triggered = 0, reachedParent = 0;
    t->addEventListener(engine::Event::TRIGGERED, [&](engine::Event&) { ++triggered; });
    sceneLayer->addEventListener(engine::Event::TOUCH, [&](engine::Event&) { ++reachedParent; });
    tap(40, 30);
    EXPECT_EQ(triggered, 1);
    // With no menu to do it, the tab selects itself.
    EXPECT_TRUE(t->selected());
    EXPECT_EQ(reachedParent, 1);  // the press stopped at the tab; the release of a selected tab not
    tap(40, 30);                  // selected: ignored and not stopped
    EXPECT_EQ(triggered, 1);
    // Both touch events of the second tap get through to the parent: 1 + 2 = 3.
    EXPECT_EQ(reachedParent, 3);
    // With this flag a tab that is already selected triggers again.
    t->selected_click = true;
    tap(40, 30);
    EXPECT_EQ(triggered, 2);
    t->setText("Heroes");
    t->setFontColor(0x123456);
    EXPECT_EQ(t->fontColor(), 0xFFFFFFu);
    EXPECT_FLOAT_EQ(t->textField()->y(), -2);
}

TEST_F(Widgets, ZRSpriteBackgroundCoversTheScreenTwice) {
    auto sprite = std::make_shared<com::components::ZRSprite>();
    sceneLayer->addChild(sprite);
    sprite->showBackground();
    ASSERT_TRUE(sprite->background);
    EXPECT_EQ(sprite->getChildAt(0), sprite->background);
    // Twice the 960 by 640 stage in both directions. Centred, it starts at 480 - 960 = -480 and
    // 320 - 640 = -320.
    EXPECT_FLOAT_EQ(sprite->background->width(), 1920);
    EXPECT_FLOAT_EQ(sprite->background->height(), 1280);
    EXPECT_FLOAT_EQ(sprite->background->x() + 960, 480);
    EXPECT_FLOAT_EQ(sprite->background->y() + 640, 320);
    // A second call replaces the background instead of stacking another, so one child remains.
    // With false it is not centred.
    sprite->showBackground(false, 5, 0);
    EXPECT_FLOAT_EQ(sprite->background->x(), 0);
    EXPECT_EQ(sprite->numChildren(), 1);
}

}  // namespace
}  // namespace widgets_test
