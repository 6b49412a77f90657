/*
 * Puts a List of fixed-height rows on a stage and drives it with simulated swipes, taps and
 * frames. Two fixture helpers state the central rule: renderers are few and reused, yet each one
 * in use shows the item of its index at the place the layout gives, and the items in view have a
 * renderer. The tests call them after jumps, throws, insertions and page turns. Others follow the
 * selection through taps and data changes, or count passes to show that an unchanged list does no
 * work. Changes to data or layout are applied by validate() or a frame, so most checks come after
 * one of these.
 */
#include "engine/ui/List.h"

#include <gtest/gtest.h>

#include <numeric>

#include "UiTestSupport.h"

using namespace engine;
using uitest::Row;

namespace {

// Each value equals its starting index, so a renderer bound to the wrong item shows up in a
// comparison.
Ptr<ListCollection> numbers(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return ListCollection::of(v);
}

// The list's top left corner is at (50, 100) on the stage and rows are 40 high, so stage y 100 is
// the top of the first row while the list is unscrolled.
struct ListFixture : ::testing::Test {
    Stage stage{400, 600};
    Ptr<List> list = std::make_shared<List>();
    void SetUp() override {
        list->setSize(300, 400);
        list->setPosition(50, 100);
        list->setItemRendererFactory([] { return std::make_shared<Row>(300, 40); });
        stage.addChild(list);
    }
    // Every renderer in view shows the item of its index at that item's place.
    void expectRenderersMatchItems() {
        for (auto& r : list->activeRenderers()) {
            EXPECT_EQ(std::any_cast<int>(r->data()), list->dataProvider()->get<int>(r->index()));
            // Renderers are placed in content coordinates, so the scroll position does not enter
            // into this comparison.
            Rectangle rect = list->layout().itemRect(r->index());
            EXPECT_FLOAT_EQ(r->x(), rect.x);
            EXPECT_FLOAT_EQ(r->y(), rect.y);
            EXPECT_TRUE(r->visible());
        }
    }
    // Renderers in view cover exactly the items that meet the view.
    void expectViewCovered() {
        float top = list->verticalScrollPosition();
        auto first = static_cast<std::size_t>(top / 40);
        // Just under the view's 400, so a row that only touches the bottom edge is not demanded:
        // at scroll 0 this gives row 9, where 400 / 40 would give 10.
        auto last = static_cast<std::size_t>((top + 399.99f) / 40);
        // The size check matters at the far end: 399600 + 399.99 rounds to 400000 in single
        // precision, which gives row 10000, one past the last item.
        for (std::size_t i = first; i <= last && i < list->dataProvider()->size(); ++i)
            EXPECT_NE(list->rendererAt(i), nullptr) << "item " << i << " at scroll " << top;
    }
};

}  // namespace

TEST_F(ListFixture, TenThousandItemsUseOnlyTheRenderersInViewPlusMargin) {
    list->setDataProvider(numbers(10000));
    list->validate();
    // 400 / 40 = 10 rows, one more when not aligned, one row of margin on each side.
    const std::size_t bound = 13;
    EXPECT_LE(list->rendererCount(), bound);
    EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 10000 * 40 - 400);
    expectRenderersMatchItems();
    expectViewCovered();
    // After the first, every jump is longer than the view, so no row stays in sight and the
    // renderers must be bound anew, in both directions.
    for (float pos : {20.f, 1234.5f, 200000.f, 399600.f, 5.f, 399599.f}) {
        list->setVerticalScrollPosition(pos);
        EXPECT_LE(list->rendererCount(), bound);
        expectRenderersMatchItems();
        expectViewCovered();
    }
}

TEST_F(ListFixture, DraggingScrollsThrowsAndRecyclesRenderers) {
    list->setDataProvider(numbers(10000));
    uitest::step(stage);
    // A quick upward swipe of 200 units in 4 frames.
    uitest::swipe(stage, {200, 450}, {200, 250}, 4, false);
    // Before another frame runs, the content has moved exactly as far as the finger, 450 - 250.
    EXPECT_NEAR(list->verticalScrollPosition(), 200, 0.01);
    EXPECT_TRUE(list->isScrolling());
    uitest::step(stage, 24 * 6);
    EXPECT_FALSE(list->isScrolling());
    // The throw must add more than the 200 that were dragged.
    EXPECT_GT(list->verticalScrollPosition(), 400);
    EXPECT_LE(list->rendererCount(), 13u);
    expectRenderersMatchItems();
    expectViewCovered();
    // Dragging down past the top pulls elastically and snaps back to 0.
    uitest::swipe(stage, {200, 150}, {200, 550}, 4, true);
    // The throw ended beyond 400, so dragging 400 once cannot pass the top; the pull is repeated.
    uitest::swipe(stage, {200, 150}, {200, 550}, 4, true);
    uitest::step(stage, 10);
    uitest::swipe(stage, {200, 150}, {200, 550}, 4, true);
    uitest::step(stage, 48);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);
    expectRenderersMatchItems();
}

TEST_F(ListFixture, TapsSelectAndEveryChangeIsReportedIncludingClearing) {
    list->setDataProvider(numbers(50));
    int changes = 0;
    list->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    uitest::step(stage);
    // 185 on the stage is 85 below the list's top, and 85 / 40 is row 2.
    uitest::tap(stage, 100, 100 + 2 * 40 + 5);  // row 2
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(std::any_cast<int>(list->selectedItem()), 2);
    EXPECT_TRUE(list->rendererAt(2)->isSelected());
    EXPECT_EQ(changes, 1);
    // A drag is no tap.
    uitest::swipe(stage, {100, 300}, {100, 280}, 2, true);
    EXPECT_EQ(list->selectedIndex(), 2);
    list->setSelectedIndex(-1);
    EXPECT_EQ(changes, 2);
    // No selection is an empty std::any, so callers must test it before casting.
    EXPECT_FALSE(list->selectedItem().has_value());
    EXPECT_FALSE(list->rendererAt(2)->isSelected());
    list->setSelectedIndex(-1);
    EXPECT_EQ(changes, 2);  // no change, no event

    list->setSelectedIndex(5);
    list->dataProvider()->addItemAt(-1, 0);  // the selection follows its item
    EXPECT_EQ(list->selectedIndex(), 6);
    // The index moved from 5 to 6 while the item stayed the same.
    EXPECT_EQ(std::any_cast<int>(list->selectedItem()), 5);
    // Taken after the insertion, so the test leaves open whether a shifted index alone sends an
    // event.
    int before = changes;
    list->dataProvider()->removeItemAt(6);  // its item goes: cleared, with an event
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, before + 1);
    list->setSelectedIndex(3);
    list->dataProvider()->setItems({std::any(7)});
    EXPECT_EQ(list->selectedIndex(), -1);
    // Three since then: the removal cleared the selection, index 3 was selected, and the new items
    // cleared it again.
    EXPECT_EQ(changes, before + 3);
    list->setSelectable(false);
    // One item is left and this tap is on its row, so only the selectable flag can stop the
    // selection.
    uitest::tap(stage, 100, 105);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListFixture, UpdateItemRedrawsOnlyThatRowAndInsertsKeepRenderersOnTheirItems) {
    list->setDataProvider(numbers(100));
    list->validate();
    // Held so that later checks can tell the same renderer object from another one showing the
    // same item.
    auto r3 = std::static_pointer_cast<Row>(list->rendererAt(3));
    auto r4 = std::static_pointer_cast<Row>(list->rendererAt(4));
    int draws3 = r3->draws, draws4 = r4->draws;
    list->dataProvider()->setItemAt(333, 3);
    // A replaced item reaches its renderer at once, with no validate() between.
    EXPECT_EQ(r3->value(), 333);
    list->updateItem(4);
    // Both counts are read after both updates, so a row drawn by the other row's update would show
    // as 2.
    EXPECT_EQ(r3->draws, draws3 + 1);
    EXPECT_EQ(r4->draws, draws4 + 1);
    // Inserting at the top moves every row down one place; their renderers keep their items undrawn.
    list->dataProvider()->addItemAt(-5, 0);
    list->validate();
    // The same object now answers to index 5: the renderer was moved along with its item, not
    // bound to another.
    EXPECT_EQ(list->rendererAt(5), r4);
    EXPECT_EQ(r4->draws, draws4 + 1);
    expectRenderersMatchItems();
    list->dataProvider()->removeItemAt(0);
    list->validate();
    EXPECT_EQ(list->rendererAt(4), r4);
    expectRenderersMatchItems();
}

TEST_F(ListFixture, PagedTilesSnapToPages) {
    // The hero list: tiled columns, one row, horizontal paging, vertical scrolling off.
    list->setSize(300, 100);
    list->setItemRendererFactory([] { return std::make_shared<Row>(90, 90); });
    ListLayout l;
    l.type = LayoutType::TiledColumns;
    l.paging = Paging::Horizontal;
    l.useSquareTiles = false;
    l.horizontalGap = 10;
    list->setLayout(l);
    list->setVerticalScrollPolicy(ScrollPolicy::Off);
    list->setDataProvider(numbers(10));  // 3 per page: 4 pages
    uitest::step(stage);
    EXPECT_EQ(list->horizontalPageCount(), 4);
    // Three columns of 90 with gaps of 10 take 290 of the 300, so a page holds 3 items and the
    // last of the 4 pages starts at 3 * 300.
    EXPECT_FLOAT_EQ(list->maxHorizontalScrollPosition(), 900);
    // A slow drag of less than half a page goes back; of more than half goes on.
    uitest::swipe(stage, {300, 150}, {200, 150}, 8, true);
    uitest::step(stage, 24);
    // 100 is less than half of the 300 page.
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 0);
    uitest::swipe(stage, {300, 150}, {140, 150}, 8, true);
    uitest::step(stage, 24);
    // 160 is past the half-way mark of 150.
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 300);
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    // A short quick flick turns one page.
    uitest::swipe(stage, {300, 150}, {260, 150}, 2, false);
    uitest::step(stage, 24);
    // Only 40 units, far from half a page, so here the speed of the swipe turns the page.
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 600);
    expectRenderersMatchItems();
    // Item 6 is the first of page 2, now in view.
    EXPECT_NE(list->rendererAt(6), nullptr);
    list->scrollToIndex(1);
    // With paging the target is the start of the item's page, not the item's own x of 100.
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 0);
    list->scrollToPage(3, 0, 0.5f);
    uitest::step(stage, 6);
    // Part of the way through the timed scroll, the position must lie strictly between both ends.
    EXPECT_GT(list->horizontalScrollPosition(), 0);
    EXPECT_LT(list->horizontalScrollPosition(), 900);
    EXPECT_TRUE(list->isScrolling());
    uitest::step(stage, 12);
    EXPECT_FLOAT_EQ(list->horizontalScrollPosition(), 900);
    EXPECT_NE(list->rendererAt(9), nullptr);
}

TEST_F(ListFixture, BottomAlignedListSitsAtTheBottomAndFollowsNewLines) {
    list->setBottomAligned(true);
    list->setVerticalScrollPolicy(ScrollPolicy::On);
    list->setDataProvider(numbers(2));
    list->validate();
    EXPECT_FLOAT_EQ(list->rendererAt(1)->y() + 40, 400);
    // Two rows take 80 of the 400, so they fill 320..400.
    EXPECT_FLOAT_EQ(list->rendererAt(0)->y(), 320);
    for (int i = 2; i < 30; ++i) {
        list->dataProvider()->addItem(i);
        uitest::step(stage);
        // The maximum stays 0 until the eleventh row; from then on the list has to move with each
        // new line.
        EXPECT_FLOAT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition()) << i;
    }
    EXPECT_NE(list->rendererAt(29), nullptr);
    // Scrolled back to read: new lines leave the view where it is.
    list->setVerticalScrollPosition(100);
    list->dataProvider()->addItem(30);
    // One line in and one out keeps 30 rows and a maximum of 800, so 100 stays in range and must
    // not be changed.
    list->dataProvider()->removeItemAt(0);
    uitest::step(stage);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 100);
    // Even a short list scrolls when the policy is on: it is pulled and comes back.
    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    list->dataProvider()->setItems({std::any(1)});
    uitest::step(stage);
    EXPECT_FLOAT_EQ(list->rendererAt(0)->y(), 360);
}

TEST_F(ListFixture, ATapThatStopsAThrowSelectsNothingAndStopScrollingFreezes) {
    list->setDataProvider(numbers(1000));
    uitest::step(stage);
    uitest::swipe(stage, {200, 450}, {200, 250}, 3, false);
    uitest::step(stage, 2);
    // If the throw had already ended, the tap below would be an ordinary one and would select a
    // row.
    ASSERT_TRUE(list->isScrolling());
    uitest::tap(stage, 200, 300);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_EQ(list->selectedIndex(), -1);
    float held = list->verticalScrollPosition();
    uitest::step(stage, 10);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), held);
    // The next tap selects.
    uitest::tap(stage, 200, 300);
    // The tap is 200 below the list's top: with held at 420, 620 / 40 gives row 15.
    EXPECT_EQ(list->selectedIndex(), static_cast<int>((held + 200) / 40));

    list->scrollToIndex(500, 0.5f);
    uitest::step(stage, 3);
    EXPECT_TRUE(list->isScrolling());
    list->stopScrolling();
    float stopped = list->verticalScrollPosition();
    uitest::step(stage, 24);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), stopped);
    list->scrollToIndex(500);
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 500 * 40);
    // Row 500's top edge is level with the top of the view.
    EXPECT_FLOAT_EQ(list->rendererAt(500)->y() - list->verticalScrollPosition(), 0);
    list->scrollToIndex(999);  // as far as the content goes
    // Row 999 starts at 39960, but the last full view starts at 39600.
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
}

namespace {
// Counts the measuring and placing passes.
struct CountingList : List {
    // The overrides count and then call the base, so the list behaves as usual while the passes
    // are counted.
    int measures = 0, layouts = 0;
    void measureContent(float& w, float& h) override {
        ++measures;
        List::measureContent(w, h);
    }
    void layoutContent() override {
        ++layouts;
        List::layoutContent();
    }
};
}  // namespace

TEST(ListValidation, AnUnchangedListIsMeasuredAndPlacedOnlyOnce) {
    // Pages of ten rows fill the 400 view exactly, so 100 pages reach the same maximum as the
    // unpaged list and both cases share their expected numbers.
    for (Paging paging : {Paging::None, Paging::Vertical}) {
        Stage stage{400, 600};
        auto list = std::make_shared<CountingList>();
        list->setSize(300, 400);
        list->setItemRendererFactory([] { return std::make_shared<Row>(300, 40); });
        ListLayout layout;
        layout.paging = paging;
        list->setLayout(layout);
        list->setDataProvider(numbers(1000));
        stage.addChild(list);
        uitest::step(stage);
        EXPECT_FALSE(list->isInvalid());
        // The first passes were needed to set the list up; only those after this point count.
        list->measures = list->layouts = 0;
        for (int i = 0; i < 10; ++i) {
            // Reading a position or validating again must not start a new pass.
            EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 0);
            EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 1000 * 40 - 400);
            list->validate();
        }
        uitest::step(stage, 10);
        // Setters given what is already there change nothing.
        list->setSize(300, 400);
        // An equal layout has to be recognised by its values, since the list is handed the same
        // settings again.
        list->setLayout(layout);
        list->setVerticalScrollPosition(0);
        list->setBottomAligned(false);
        list->setHorizontalScrollPolicy(ScrollPolicy::Auto);
        uitest::step(stage);
        EXPECT_EQ(list->measures, 0);
        EXPECT_EQ(list->layouts, 0);
        // A real change is measured once and placed once.
        list->setSize(300, 200);
        uitest::step(stage, 3);
        // Three frames ran, yet the change costs one pass of each kind: the later frames find
        // nothing to do.
        EXPECT_EQ(list->measures, 1);
        EXPECT_EQ(list->layouts, 1);
        EXPECT_FLOAT_EQ(list->maxVerticalScrollPosition(), 1000 * 40 - 200);
    }
}
