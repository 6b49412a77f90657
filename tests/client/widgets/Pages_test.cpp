/*
 * Drives a paged list and a drag source with raw touch phases, and checks the signals, pages and
 * drag state that result. The Pages fixture writes the list's signals into one log, so a test can
 * compare both which signals fired and in what order. Flips take time, so a test calls advance(1)
 * to let one finish before it relies on the next swipe. The ring that links neighbouring entries
 * is tested without a stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "client/com/components/ChainData.h"
#include "client/com/components/PageList.h"
#include "client/com/dragDrop/DragImage.h"
#include "client/com/dragDrop/DragSource.h"
#include "engine/display/Quad.h"
#include "engine/ui/DragDropEvent.h"

namespace widgets_test {
namespace {

using com::components::ChainData;
using com::components::PageList;
using com::mobileLib::Gesture;

class Page : public engine::Sprite {
public:
    Page() {
        addChild(std::make_shared<engine::Quad>(400, 300));
        addChild(std::make_shared<engine::Quad>(10, 10));
    }
};

struct Pages : Widgets {
    void SetUp() override {
        Widgets::SetUp();
        // The Gesture settings are static and shared by the tests, so both are set again for each
        // one; the lost-press test changes the second.
        Gesture::screenDpi = 160;  // threshold 80
        Gesture::ignoreFirstLostRelease = false;
        // The list builds its pages through this factory. Each call returns a new object, so pages
        // can be told apart by pointer.
        list = std::make_shared<PageList>([] { return std::make_shared<Page>(); });
        list->onInit.add([this](const engine::Ptr<engine::DisplayObject>&) { log.push_back("init"); });
        list->Prev.add([this](const engine::Ptr<engine::DisplayObject>&) { log.push_back("Prev"); });
        list->Next.add([this](const engine::Ptr<engine::DisplayObject>&) { log.push_back("Next"); });
        list->currentNext.add(
            [this](const engine::Ptr<engine::DisplayObject>&) { log.push_back("currentNext"); });
        list->currentPrev.add(
            [this](const engine::Ptr<engine::DisplayObject>&) { log.push_back("currentPrev"); });
        // The listeners are attached before the list joins the scene, so an init fired by joining
        // is not missed.
        sceneLayer->addChild(list);
    }
    // The list goes before the base fixture is torn down. It must not be null here, also after a
    // test that disposes it itself.
    void TearDown() override {
        list->dispose();
        Widgets::TearDown();
    }
    // Reaches the end point in two moves and releases there, so the whole distance is from - to;
    // 500 to 420 passes through 460.
    void swipe(float from, float to) {
        touch(engine::TouchPhase::Began, from, 200);
        touch(engine::TouchPhase::Moved, (from + to) / 2, 200);
        touch(engine::TouchPhase::Moved, to, 200);
        touch(engine::TouchPhase::Ended, to, 200);
    }
    engine::Ptr<PageList> list;
    std::vector<std::string> log;
};

TEST_F(Pages, ASwipeFlipsFromTheThresholdOn) {
    EXPECT_EQ(log, std::vector<std::string>{"init"});
    auto first = list->currentPage();
    struct Case {
        float to;
        std::vector<std::string> expect;
    };
    // With a threshold of 80, 421 is 79 away and slides back, while 420 is exactly 80 and flips. A
    // swipe without any distance counts as currentPrev. A leftward drag logs currentNext first,
    // and Prev follows once the flip is decided.
    for (const auto& c :
         {Case{421, {"currentNext"}}, Case{500, {"currentPrev"}}, Case{420, {"currentNext", "Prev"}}}) {
        log.clear();
        swipe(500, c.to);
        EXPECT_EQ(log, c.expect) << c.to;
        // Lets the slide back or the flip end, because a swipe made during a flip is ignored.
        advance(1);
    }
    EXPECT_NE(list->currentPage(), first);
    EXPECT_EQ(list->_select->next()->data.has_value(), true);
    // The page that was left is taken off the display but not disposed, so the way back can show
    // the same object again.
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(first->isDisposed());
    EXPECT_FLOAT_EQ(list->currentPage()->x(), 0);
    // A swipe to the right fills the left neighbour and flips back.
    log.clear();
    swipe(300, 390);
    EXPECT_EQ(log, (std::vector<std::string>{"currentPrev", "Next"}));
    advance(1);
    EXPECT_EQ(list->currentPage(), first);
}

TEST_F(Pages, WhileAFlipRunsSwipesChangeNothing) {
    swipe(500, 400);
    ASSERT_TRUE(list->isFlipping());
    log.clear();
    swipe(500, 300);
    // The direct call is blocked in the same way as a touch, so the guard covers both routes into
    // a flip.
    list->onNext();
    EXPECT_TRUE(log.empty());
    advance(1);
    EXPECT_FALSE(list->isFlipping());
}

TEST_F(Pages, ADragIsNoTapUntilTheNextRelease) {
    touch(engine::TouchPhase::Began, 500, 200);
    // A move of 30 is well short of the flip threshold but already marks the touch as a drag.
    touch(engine::TouchPhase::Moved, 470, 200);
    EXPECT_TRUE(list->isTriggered());
    touch(engine::TouchPhase::Ended, 490, 200);
    EXPECT_FALSE(list->isTriggered());
}

TEST_F(Pages, TheFirstReleaseAfterALostPressIsIgnoredOnce) {
    Gesture::ignoreFirstLostRelease = true;
    for (int round = 0; round < 2; ++round) {
        log.clear();
        touch(engine::TouchPhase::Began, 500, 200);
        touch(engine::TouchPhase::Moved, 300, 200);
        touch(engine::TouchPhase::Moved, 300, 900);  // more than 50 below the list: the press is lost
        touch(engine::TouchPhase::Ended, 300, 900);
        // In round 0 the release is dropped: the page stays where the finger left it, 300 - 500 =
        // -200, with its neighbour still attached. In round 1 the flag no longer holds the release
        // back, so the same movement ends in a flip.
        if (round == 0) {
            EXPECT_EQ(log, std::vector<std::string>{"currentNext"});
            EXPECT_FLOAT_EQ(list->currentPage()->x(), -200);
            EXPECT_TRUE(list->neighbourPage()->parent());
        } else {
            EXPECT_EQ(log, std::vector<std::string>{"Prev"});
        }
        EXPECT_TRUE(list->isTriggered());
        advance(1);
    }
}

TEST_F(Pages, DisposedMidFlipLeavesNothingRunning) {
    swipe(500, 400);
    ASSERT_TRUE(list->isFlipping());
    // Both pages are fetched before the list is disposed, so that their state can still be checked
    // afterwards.
    auto a = list->currentPage(), b = list->neighbourPage();
    list->removeFromParent();
    list->dispose();
    advance(1);
    EXPECT_TRUE(a->isDisposed());
    EXPECT_TRUE(b->isDisposed());
    // TearDown disposes list once more, so it is given a new one in place of the list disposed
    // above.
    list = std::make_shared<PageList>([] { return std::make_shared<Page>(); });
}

// Nodes are linked in vector order and the last is joined to the first, which is returned. A
// single node becomes its own neighbour on both sides, and an empty vector gives null.
TEST(ChainData, CreateChainLinksARing) {
    std::vector<std::shared_ptr<ChainData>> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(std::make_shared<ChainData>());
    auto first = ChainData::createChain(nodes);
    EXPECT_EQ(first, nodes[0]);
    EXPECT_EQ(nodes[0]->prev(), nodes[2]);
    EXPECT_EQ(nodes[2]->next(), nodes[0]);
    EXPECT_EQ(nodes[1]->next(), nodes[2]);
    auto one = std::make_shared<ChainData>();
    ChainData::createChain({one});
    EXPECT_EQ(one->next(), one);
    EXPECT_EQ(one->prev(), one);
    EXPECT_EQ(ChainData::createChain({}), nullptr);
}

TEST_F(Widgets, DragFromASourceDropsOnATarget) {
    auto source =
        com::view::Clickable::create<com::dragDrop::DragSource>(engine::Texture::solid(40, 40, 0xff0000ff));
    source->setPosition(100, 100);
    source->data()->setDataForFormat("hero", 30005);
    sceneLayer->addChild(source);
    auto target = std::make_shared<engine::Quad>(200, 200);
    target->setPosition(500, 100);
    sceneLayer->addChild(target);
    // -1 means that no drop arrived, while the drop handler stores 0 when the event carries no int
    // under "hero"; the two failures stay apart.
    int dropped = -1, starts = 0, completes = 0;
    // The target has to accept the drag while it is over it; that makes it the receiver of the
    // later drop.
    target->addEventListener(engine::DragDropEvent::DRAG_ENTER, [&](engine::Event&) {
        com::dragDrop::DragDropManager::instance()->acceptDrag(target.get());
    });
    target->addEventListener(engine::DragDropEvent::DRAG_DROP, [&](engine::Event& e) {
        const auto* hero = e.as<engine::DragDropEvent>().dragData()->get<int>("hero");
        dropped = hero ? *hero : 0;
    });
    source->onDragStart.add([&](com::dragDrop::DragSource&) { ++starts; });
    source->onDragComplete.add([&](com::dragDrop::DragSource&) { ++completes; });
    touch(engine::TouchPhase::Began, 120, 120);
    // A move of 5 is enough to start the drag. The source covers 100 to 140 on both axes, so the
    // press at 120 hits it.
    touch(engine::TouchPhase::Moved, 125, 120);
    auto* manager = com::dragDrop::DragDropManager::instance();
    ASSERT_TRUE(manager->isDragging());
    touch(engine::TouchPhase::Moved, 130, 120);  // the same touch: one drag
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(manager->avatar());
    EXPECT_FLOAT_EQ(manager->avatar()->width(), 40);
    touch(engine::TouchPhase::Moved, 600, 200);
    advance(0.1);
    touch(engine::TouchPhase::Ended, 600, 200);
    advance(0.1);
    EXPECT_EQ(dropped, 30005);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(source->dragTouchId(), -1);
    // remove() empties the drag data, drops the listeners and takes the source off the display;
    // dispose is still a separate call.
    source->remove();
    EXPECT_TRUE(source->data()->empty());
    EXPECT_EQ(source->onDragStart.numListeners(), 0u);
    EXPECT_FALSE(source->parent());
    source->dispose();
}

TEST_F(Widgets, DragSourceWithoutTextureOrFlagStartsNoDrag) {
    auto empty = com::view::Clickable::create<com::dragDrop::DragSource>();
    EXPECT_FALSE(empty->image());
    auto still = com::view::Clickable::create<com::dragDrop::DragSource>();
    still->inits(engine::Texture::solid(40, 40, 0xff0000ff), false);
    // A second inits replaces the first picture, so the child count stays at 1.
    still->inits(engine::Texture::solid(40, 40, 0x00ff00ff), false);
    EXPECT_EQ(still->numChildren(), 1);
    sceneLayer->addChild(still);
    touch(engine::TouchPhase::Began, 20, 20);
    // The same move of 5 starts a drag in the test above; here the false flag passed to inits must
    // prevent it.
    touch(engine::TouchPhase::Moved, 25, 20);
    EXPECT_FALSE(com::dragDrop::DragDropManager::instance()->isDragging());
    touch(engine::TouchPhase::Ended, 25, 20);
    auto avatar =
        com::view::Clickable::create<com::dragDrop::DragImage>(engine::Texture::solid(10, 10, 0xffffffff));
    ASSERT_TRUE(avatar->image());
    auto bigger = engine::Texture::solid(30, 30, 0xffffffff);
    avatar->setTexture(bigger);
    EXPECT_EQ(avatar->image()->texture(), bigger);
    avatar->dispose();
    empty->dispose();
    still->dispose();
}

}  // namespace
}  // namespace widgets_test
