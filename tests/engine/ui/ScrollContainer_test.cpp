/*
 * Checks scrolling containers on a live stage: a ScrollContainer with plain quads, a ScrollText
 * that wraps and moves by itself, and the scroll bars that show the view's place. Content is added
 * or changed, a frame step lets it be measured, and the scroll range and position are read back.
 */
#include "engine/ui/ScrollContainer.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/display/Quad.h"
#include "engine/ui/ScrollText.h"

using namespace engine;

TEST(ScrollContainer, ScrollsAnyChildrenAndFollowsTheirSize) {
    Stage stage(400, 400);
    auto box = std::make_shared<ScrollContainer>();
    box->setSize(100, 200);
    box->setPosition(50, 50);
    stage.addChild(box);
    auto tall = std::make_shared<Quad>(100, 1000);
    box->addContent(tall);
    uitest::step(stage);
    // The range is content less view: 1000 - 200 = 800 down, and 100 - 100 = 0 across.
    EXPECT_FLOAT_EQ(box->maxVerticalScrollPosition(), 800);
    EXPECT_FLOAT_EQ(box->maxHorizontalScrollPosition(), 0);
    // The finger moves up by 100, so the view moves down the content by 100.
    uitest::swipe(stage, {100, 200}, {100, 100}, 4, true);
    EXPECT_FLOAT_EQ(box->verticalScrollPosition(), 100);
    // Touches outside the view do not reach the clipped content.
    EXPECT_EQ(stage.hitTest({100, 200}), tall.get());
    // The box covers y 50 to 250 on the stage. The content, scrolled by 100, would reach from -50
    // to 950, so without the clip it would be hit at both 300 and 40.
    EXPECT_EQ(stage.hitTest({100, 300}), &stage);
    EXPECT_EQ(stage.hitTest({100, 40}), &stage);
    // Growing content is measured at the next frame.
    tall->setNaturalSize(100, 1500);
    uitest::step(stage);
    EXPECT_FLOAT_EQ(box->maxVerticalScrollPosition(), 1300);
    box->removeAllContent();
    uitest::step(stage);
    EXPECT_FLOAT_EQ(box->verticalScrollPosition(), 0);
}

TEST(ScrollText, WrapsLongTextAndScrollsItAsAMarquee) {
    Stage stage(400, 400);
    auto text = ScrollText::create(std::make_shared<FontRegistry>(), 200, 100, TextFormat{.size = 16});
    stage.addChild(text);
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "word" + std::to_string(i) + " ";
    text->setText(longText);
    uitest::step(stage);
    EXPECT_GT(text->textField()->numLines(), 5u);
    float max = text->maxVerticalScrollPosition();
    EXPECT_GT(max, 0);
    EXPECT_FLOAT_EQ(text->textField()->boxWidth(), 200);
    text->setAutoScroll(48);  // two units a frame at 24 fps
    uitest::step(stage, 12);
    // Twelve frames of two units make 24; the tolerance is little more than one frame's travel.
    EXPECT_NEAR(text->verticalScrollPosition(), 24, 2.5);
    // It stops at the end, waits, and starts again from the top.
    for (int i = 0; i < 1000 && text->verticalScrollPosition() < max; ++i) uitest::step(stage);
    EXPECT_FLOAT_EQ(text->verticalScrollPosition(), max);
    // The wait at the end is about two seconds: 46 frames in, the text still stands there, and
    // three frames later it is back near the top.
    uitest::step(stage, 24 * 2 - 2);
    EXPECT_FLOAT_EQ(text->verticalScrollPosition(), max);
    uitest::step(stage, 3);
    EXPECT_LT(text->verticalScrollPosition(), 10);
    // Short text does not scroll.
    text->setText("short");
    uitest::step(stage);
    EXPECT_FLOAT_EQ(text->maxVerticalScrollPosition(), 0);
}

TEST(ScrollBars, ShowWhereTheViewIsAndOnlyWhenAsked) {
    Stage stage(400, 400);
    auto box = std::make_shared<ScrollContainer>();
    box->setSize(100, 200);
    stage.addChild(box);
    box->addContent(std::make_shared<Quad>(100, 800));
    uitest::step(stage);
    auto bar = box->verticalScrollBar();
    EXPECT_FALSE(bar->visible());  // none by default
    box->setScrollBarDisplay(ScrollBarDisplay::Fixed);
    EXPECT_TRUE(bar->visible());
    EXPECT_FALSE(box->horizontalScrollBar()->visible());  // nothing to scroll that way
    // The bar takes the share of the track that the view takes of the content: 200 * 200 / 800 =
    // 50. At the last position, 600, it therefore runs from 150 to 200.
    EXPECT_FLOAT_EQ(bar->height(), 200.f * 200 / 800);
    EXPECT_FLOAT_EQ(bar->y(), 0);
    box->setVerticalScrollPosition(600);
    EXPECT_FLOAT_EQ(bar->y() + bar->height(), 200);
    box->setScrollBarDisplay(ScrollBarDisplay::Float);
    EXPECT_FALSE(bar->visible());
    // A floating bar appears with the scrolling and is gone again once the movement has ended and
    // some time has passed.
    uitest::swipe(stage, {50, 50}, {50, 150}, 3, false);
    EXPECT_TRUE(bar->visible());
    uitest::step(stage, 24 * 4);
    EXPECT_FALSE(box->isScrolling());
    EXPECT_FALSE(bar->visible());
}
