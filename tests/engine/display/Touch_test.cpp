/*
 * Feeds pointer phases and positions straight into Stage::processTouch() and checks who hears
 * them, without a window or renderer. The stage finds the target under the point and sends it a
 * touch event that bubbles to its ancestors; a press keeps its first target until it ends, while a
 * hover goes to whatever is beneath. The button tests build on the same path: a press becomes a
 * down state and, on release, a triggered event. The order of calls matters, since the effect of
 * one depends on the press or hover left by those before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

using namespace engine;

namespace {

struct TouchLog {
    struct Entry {
        const DisplayObject* target;
        TouchPhase phase;
        Point local;
    };
    std::vector<Entry> entries;
    void attach(DisplayObject& node) {
        // The listener holds a pointer to the log and a reference to the node, so both must be
        // alive whenever a touch reaches the node.
        node.addEventListener(Event::TOUCH, [this, &node](Event& e) {
            // The location is asked for in the node's own coordinates, so one touch can log
            // different points on a quad and on the stage.
            if (const Touch* t = e.as<TouchEvent>().getTouch(&node))
                entries.push_back({t->target(), t->phase(), t->getLocation(&node)});
        });
    }
};

Ptr<Quad> quadAt(float x, float y, float w, float h, const char* name) {
    auto q = std::make_shared<Quad>(w, h);
    q->setPosition(x, y);
    q->setName(name);
    return q;
}

}  // namespace

TEST(DisplayTouch, HitTestingHonoursVisibilityTouchabilityAndAlpha) {
    Stage stage(200, 200);
    auto group = std::make_shared<Sprite>();
    auto bottom = quadAt(0, 0, 100, 100, "bottom");
    auto top = quadAt(0, 0, 100, 100, "top");
    stage.addChild(bottom);
    stage.addChild(group);
    group->addChild(top);
    struct Case {
        const char* what;
        bool topVisible, topTouchable, groupTouchable;
        float topAlpha;
        const DisplayObject* expected;
    };
    const Case cases[] = {
        {"topmost wins", true, true, true, 1, top.get()},
        {"invisible is skipped", false, true, true, 1, bottom.get()},
        {"untouchable is skipped", true, false, true, 1, bottom.get()},
        {"untouchable container hides its subtree", true, true, false, 1, bottom.get()},
        {"fully transparent is skipped", true, true, true, 0, bottom.get()},
        {"nearly transparent still hits", true, true, true, 0.01f, top.get()},
    };
    // Each row sets all four properties afresh, so no row depends on the one before. Both quads
    // cover (50, 50) and top comes later in the display list, so bottom is the answer only when
    // top is ruled out.
    for (const auto& c : cases) {
        top->setVisible(c.topVisible);
        top->setTouchable(c.topTouchable);
        group->setTouchable(c.groupTouchable);
        top->setAlpha(c.topAlpha);
        EXPECT_EQ(stage.hitTest({50, 50}), c.expected) << c.what;
    }
    EXPECT_EQ(stage.hitTest({150, 150}), &stage);  // empty stage area
    EXPECT_EQ(stage.hitTest({250, 50}), nullptr);  // outside the stage
}

TEST(DisplayTouch, PressStaysWithItsTargetAndLocationsAreLocal) {
    Stage stage(400, 400);
    auto a = quadAt(10, 10, 100, 100, "a");
    auto b = quadAt(200, 10, 100, 100, "b");
    stage.addChild(a);
    stage.addChild(b);
    TouchLog la, lb, ls;
    la.attach(*a);
    lb.attach(*b);
    ls.attach(stage);  // bubbling: the stage hears every touch
    stage.processTouch(TouchPhase::Began, 20, 30);
    stage.processTouch(TouchPhase::Moved, 250, 50);  // over b, but the press belongs to a
    stage.processTouch(TouchPhase::Ended, 250, 50);
    ASSERT_EQ(la.entries.size(), 3u);
    EXPECT_TRUE(lb.entries.empty());
    EXPECT_EQ(ls.entries.size(), 3u);
    EXPECT_EQ(la.entries[0].phase, TouchPhase::Began);
    // Stage (20, 30) less a's position (10, 10) gives (10, 20); the later move to x = 250 gives
    // 240, far outside a's width of 100.
    EXPECT_FLOAT_EQ(la.entries[0].local.x, 10);
    EXPECT_FLOAT_EQ(la.entries[0].local.y, 20);
    EXPECT_EQ(la.entries[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(la.entries[1].local.x, 240);
    EXPECT_EQ(la.entries[2].phase, TouchPhase::Ended);
    EXPECT_EQ(la.entries[2].target, a.get());
    // Moves without a press are hover, sent to what is under the pointer.
    stage.processTouch(TouchPhase::Moved, 250, 50);
    ASSERT_EQ(lb.entries.size(), 1u);
    EXPECT_EQ(lb.entries[0].phase, TouchPhase::Hover);
}

TEST(DisplayTouch, HoverOutTellsThePreviousTarget) {
    Stage stage(400, 400);
    auto a = quadAt(0, 0, 100, 100, "a");
    stage.addChild(a);
    std::vector<bool> overA;
    a->addEventListener(Event::TOUCH,
                        [&](Event& e) { overA.push_back(e.as<TouchEvent>().interactsWith(a.get())); });
    stage.processTouch(TouchPhase::Hover, 50, 50);
    stage.processTouch(TouchPhase::Hover, 60, 50);
    // The pointer is now off a, yet a still gets one event, in which interactsWith() is false;
    // that is how a listener can tell that the hover is over.
    stage.processTouch(TouchPhase::Hover, 300, 300);
    EXPECT_EQ(overA, (std::vector<bool>{true, true, false}));
}

TEST(DisplayTouch, DisposedOrRemovedPressTarget) {
    Stage stage(400, 400);
    auto a = quadAt(0, 0, 100, 100, "a");
    stage.addChild(a);
    TouchLog log;
    log.attach(*a);
    stage.processTouch(TouchPhase::Began, 5, 5);
    a->removeFromParent();  // still held: it still hears its own press end
    stage.processTouch(TouchPhase::Ended, 5, 5);
    EXPECT_EQ(log.entries.size(), 2u);
    stage.addChild(a);
    stage.processTouch(TouchPhase::Began, 5, 5);
    // With the target destroyed in mid-press, later touches have no one to tell, but the release
    // must still clear the press, or isPressed() would stay true.
    a->removeFromParent(true);
    a.reset();  // gone altogether: the rest of the press goes nowhere, safely
    stage.processTouch(TouchPhase::Moved, 6, 6);
    stage.processTouch(TouchPhase::Ended, 6, 6);
    EXPECT_FALSE(stage.isPressed());
}

TEST(DisplayButton, PressMovingOutAndBack) {
    Stage stage(400, 400);
    auto up = Texture::solid(100, 40, 0xff0000ff);
    auto down = Texture::solid(100, 40, 0x00ff00ff);
    auto button = std::make_shared<Button>(up, down);
    button->setPosition(100, 100);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(button);
    stage.addChild(holder);
    int triggered = 0;
    holder->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; });  // it bubbles

    stage.processTouch(TouchPhase::Began, 150, 120);
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(button->background()->texture(), down);
    // At 0.9 the 100 by 40 contents become 90 by 36, so centring moves them by (100 - 90) / 2 = 5
    // and (40 - 36) / 2 = 2.
    EXPECT_FLOAT_EQ(button->contents()->scaleX(), 0.9f);
    EXPECT_FLOAT_EQ(button->contents()->x(), 5);  // shrinks about its centre
    EXPECT_FLOAT_EQ(button->contents()->y(), 2);

    struct Step {
        float x, y;
        bool down;
    };
    // The bounds while down are (105,102)-(195,138); 50 units of slack on every side.
    for (auto s :
         {Step{244, 120, true}, Step{246, 120, false}, Step{150, 260, false}, Step{150, 120, true}}) {
        // The limits are 195 + 50 = 245 to the right and 138 + 50 = 188 below: 244 keeps the
        // button down, 246 and y = 260 let it up, and coming back within the same press puts it
        // down again.
        stage.processTouch(TouchPhase::Moved, s.x, s.y);
        EXPECT_EQ(button->isDown(), s.down) << s.x << "," << s.y;
    }
    // A release while down triggers once, however often the pointer went out and back.
    stage.processTouch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(button->isDown());
    EXPECT_FLOAT_EQ(button->contents()->scaleX(), 1);

    // Released while out: no trigger.
    stage.processTouch(TouchPhase::Began, 150, 120);
    stage.processTouch(TouchPhase::Moved, 390, 390);
    stage.processTouch(TouchPhase::Ended, 390, 390);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->background()->texture(), up);
}

TEST(DisplayButton, DisabledIsGreyAndDeaf) {
    Stage stage(400, 400);
    auto button = std::make_shared<Button>(Texture::solid(100, 40, 0xff0000ff));
    stage.addChild(button);
    int triggered = 0;
    button->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; });
    // Disabling shows as a greyscale filter on the contents and makes a full press and release
    // trigger nothing; enabling must remove the filter altogether.
    button->setEnabled(false);
    ASSERT_TRUE(button->contents()->filter().has_value());
    EXPECT_EQ(*button->contents()->filter(), ColorMatrix::greyscale());
    stage.processTouch(TouchPhase::Began, 10, 10);
    stage.processTouch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(triggered, 0);
    button->setEnabled(true);
    EXPECT_FALSE(button->contents()->filter().has_value());
    stage.processTouch(TouchPhase::Began, 10, 10);
    stage.processTouch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(triggered, 1);
    // Extra children go into the contents and are pressed with the button.
    auto caption = std::make_shared<Quad>(10, 10);
    button->contents()->addChild(caption);
    // The press is left open so that the contents are still scaled: the caption's 10 units measure
    // 10 * 0.9 = 9.
    stage.processTouch(TouchPhase::Began, 50, 20);
    EXPECT_FLOAT_EQ(caption->getBounds(nullptr).width, 9);
}
