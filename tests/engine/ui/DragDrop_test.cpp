/*
 * Drives drags through stage touches and checks the order of the events that the source and the
 * targets receive. The fixture's listeners write each event into one log, and the tests compare
 * that log with the expected sequence. The source starts the drag from its own touch listener, a
 * target accepts on entry, and the DragData object carries values both ways: the source reads back
 * what the target stored in it. Cancelled drags, lost releases and the type check on listeners are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/ui/DragDropManager.h"
#include "engine/ui/PopUpManager.h"

using namespace engine;

namespace {

// The areas do not overlap: the source covers 0..50 both ways, the taker x 200..300 and y 0..100,
// the refuser x 200..300 and y 150..250. Touch points in the tests are chosen from these ranges.
struct DragFixture : ::testing::Test {
    Stage stage{400, 300};
    DragDropManager drag{stage};
    PopUpManager popUps{stage};  // the avatar still goes over the pop-up layer
    Ptr<Quad> source = std::make_shared<Quad>(50, 50);
    Ptr<Sprite> taker = std::make_shared<Sprite>();    // accepts "hero"
    Ptr<Sprite> refuser = std::make_shared<Sprite>();  // accepts nothing
    Ptr<Quad> avatar = std::make_shared<Quad>(20, 20);
    std::vector<std::string> log;
    bool completeDropped = false;
    std::string answer;

    void SetUp() override {
        stage.addChild(source);
        // The touch lands on this child while the drag listeners sit on the sprite, so the manager
        // has to find the target through the child's parents.
        taker->addChild(std::make_shared<Quad>(100, 100));
        taker->setPosition(200, 0);
        refuser->addChild(std::make_shared<Quad>(100, 100));
        refuser->setPosition(200, 150);
        stage.addChild(taker);
        stage.addChild(refuser);
        // The source starts a drag at the first move of its touch.
        source->addEventListener(Event::TOUCH, [this](Event& e) {
            const Touch* t = e.as<TouchEvent>().getTouch(source.get(), TouchPhase::Moved);
            // Later moves of the same touch arrive here too; without the second check each would
            // start another drag.
            if (!t || drag.isDragging()) return;
            // Each drag gets new data, so it begins with "H1" even if an earlier drop stored "H0".
            auto data = std::make_shared<DragData>();
            data->setDataForFormat("hero", std::string("H1"));
            // The offset puts the middle of the 20 x 20 avatar under the pointer.
            drag.startDrag(source, *t, data, avatar, -10, -10);
        });
        source->addEventListener(DragDropEvent::DRAG_START, [this](Event&) { log.push_back("start"); });
        source->addEventListener(DragDropEvent::DRAG_COMPLETE, [this](Event& e) {
            auto& d = e.as<DragDropEvent>();
            completeDropped = d.isDropped();
            // Read at completion, after any drop listener has run, so a value the target stored is
            // the one seen here.
            if (auto* a = d.dragData()->get<std::string>("hero")) answer = *a;
            log.push_back(d.isDropped() ? "complete:dropped" : "complete:not");
        });
        for (auto [target, name] : {std::pair{taker, "taker"}, std::pair{refuser, "refuser"}}) {
            // The listeners capture the raw pointer: a Ptr held by a listener that the node itself
            // owns would keep the node alive.
            auto* t = target.get();
            std::string n = name;
            t->addEventListener(DragDropEvent::DRAG_ENTER, [this, t, n](Event& e) {
                log.push_back(n + ":enter");
                if (n == "taker" && e.as<DragDropEvent>().dragData()->hasDataForFormat("hero"))
                    drag.acceptDrag(t);
            });
            t->addEventListener(DragDropEvent::DRAG_MOVE, [this, n](Event& e) {
                log.push_back(n + ":move@" +
                              std::to_string(static_cast<int>(e.as<DragDropEvent>().localX())));
            });
            t->addEventListener(DragDropEvent::DRAG_EXIT, [this, n](Event&) { log.push_back(n + ":exit"); });
            t->addEventListener(DragDropEvent::DRAG_DROP, [this, n](Event& e) {
                log.push_back(n + ":drop");
                // The target hands its previous hero back to the source.
                e.as<DragDropEvent>().dragData()->setDataForFormat("hero", std::string("H0"));
            });
        }
    }
};

}  // namespace

TEST_F(DragFixture, FullTouchSequenceFromSourceToAcceptingTarget) {
    stage.processTouch(TouchPhase::Began, 25, 25);
    // The press alone starts nothing; this first move does, through the source's touch listener.
    stage.processTouch(TouchPhase::Moved, 30, 30);
    ASSERT_TRUE(drag.isDragging());
    EXPECT_EQ(avatar->parent(), &stage);
    // The last child is drawn on top, above the pop-up layer as well.
    EXPECT_EQ(stage.getChildIndex(avatar.get()), stage.numChildren() - 1);
    // The pointer at 30 plus the offset of -10.
    EXPECT_FLOAT_EQ(avatar->x(), 20);
    // A touchable avatar under the pointer would be hit in place of the target below it.
    EXPECT_FALSE(avatar->touchable());
    stage.processTouch(TouchPhase::Moved, 150, 50);
    stage.processTouch(TouchPhase::Moved, 250, 50);  // over a child of the taker
    EXPECT_EQ(drag.dropTarget(), taker);
    EXPECT_FLOAT_EQ(avatar->x(), 240);
    stage.processTouch(TouchPhase::Moved, 260, 60);
    stage.processTouch(TouchPhase::Ended, 260, 60);
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(avatar->parent(), nullptr);
    // The move to x 150 meets no target and leaves no entry. Entering at 250 logs a move at once,
    // at 250 - 200 = 50 in the taker's own coordinates. The drop comes before the completion, with
    // no exit between them.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "taker:enter", "taker:move@50", "taker:move@60",
                                             "taker:drop", "complete:dropped"}));
    EXPECT_TRUE(completeDropped);
    EXPECT_EQ(answer, "H0");
}

TEST_F(DragFixture, RejectedOrMissedDropsCompleteWithoutADrop) {
    struct Case {
        Point release;
        std::vector<std::string> tail;
    };
    for (const auto& c :
         {Case{{250, 200},
               {"taker:exit", "refuser:enter", "refuser:move@50", "refuser:exit", "complete:not"}},
          Case{{120, 280}, {"taker:exit", "complete:not"}}}) {
        // Both cases run on one fixture, so the log of the first must not leak into the second.
        log.clear();
        stage.processTouch(TouchPhase::Began, 25, 25);
        // One long move both starts the drag and enters the taker, because the touch still belongs
        // to the source it began on.
        stage.processTouch(TouchPhase::Moved, 250, 50);
        // The release comes at a new place with no move before it, so the manager must update the
        // target from the release itself: the taker is left first, then the refuser is entered,
        // moved over and left.
        stage.processTouch(TouchPhase::Ended, c.release.x, c.release.y);
        std::vector<std::string> expected{"start", "taker:enter", "taker:move@50"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(completeDropped);
        // No drop listener ran, so the source gets its own value back.
        EXPECT_EQ(answer, "H1");
        EXPECT_FALSE(drag.isDragging());
    }
}

TEST_F(DragFixture, EscapeCancelsAndALostReleaseEndsTheDragNextFrame) {
    stage.processTouch(TouchPhase::Began, 25, 25);
    stage.processTouch(TouchPhase::Moved, 250, 50);
    EXPECT_TRUE(stage.processKey(true, 27));
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(log.back(), "complete:not");
    // The finger is still down after the cancel; its release must not turn into a drop.
    stage.processTouch(TouchPhase::Ended, 250, 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "taker:drop"), 0);

    // The source leaves the stage during the drag: its release never reaches the stage.
    log.clear();
    stage.processTouch(TouchPhase::Began, 25, 25);
    stage.processTouch(TouchPhase::Moved, 250, 50);
    source->removeFromParent();
    stage.processTouch(TouchPhase::Ended, 250, 50);
    // Nothing has told the manager about the release yet; it finds out during the next frame.
    EXPECT_TRUE(drag.isDragging());
    uitest::step(stage);
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(log.back(), "complete:not");
    EXPECT_EQ(avatar->parent(), nullptr);
}

TEST(DragDropEvents, ADropListenerMustTakeADragDropEvent) {
    struct Target {
        void onTouch(TouchEvent&) {}
        void onDrop(DragDropEvent&) {}
    } t;
    auto node = std::make_shared<Sprite>();
    // The parameter type is checked when the listener is added, so a mismatch shows here and not
    // at the first drop.
    EXPECT_THROW(node->addEventListener(DragDropEvent::DRAG_DROP, &t, &Target::onTouch), Error);
    node->addEventListener(DragDropEvent::DRAG_DROP, &t, &Target::onDrop);
    EXPECT_TRUE(node->hasEventListener(DragDropEvent::DRAG_DROP));
}
