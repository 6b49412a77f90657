/*
 * Checks tab selection: which button is marked, which panel is shown, when panels are built and
 * who hears of the change. The test dialog has five tabs, four with panels made on demand and one
 * with an object that is on the dialog from the start. A tap or a call of select() marks the
 * button, shows the panel, hides the others and announces the index on the context bus, where the
 * dialog records it. The last test drives the underlying group selection alone, without a stage.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/components/GroupSelect.h"
#include "client/com/components/GroupSelectEvent.h"
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "client/com/view/EventType.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace framework_test {
namespace {

using com::components::TabButton;
using com::dialog::TabDialog;

// One counter for both panel classes. It lives for the whole process, so a test that reads it sets
// it to 0 first.
int& panelsMade() {
    static int n = 0;
    return n;
}
class PanelA : public com::view::View {
public:
    PanelA() { ++panelsMade(); }
};
class PanelB : public com::view::View {
public:
    PanelB() { ++panelsMade(); }
};

// Keeps its buttons and the announced indices public, so that tests can compare them with the
// state of the base class.
class Tabs : public TabDialog {
public:
    std::vector<engine::Ptr<TabButton>> tabs;
    std::vector<int> announced;
    engine::Ptr<engine::Quad> ready = std::make_shared<engine::Quad>(10, 10);
    void init() override {
        for (int i = 0; i < 5; ++i) {
            tabs.push_back(std::make_shared<TabButton>(engine::Texture::solid(80, 40, 0x333333ff),
                                                       engine::Texture::solid(80, 40, 0xccccccff),
                                                       "tab " + std::to_string(i + 1)));
            // Buttons 80 wide at steps of 100 do not overlap, so a tap in the middle of one cannot
            // hit its neighbour.
            tabs.back()->setPosition(100.0f * static_cast<float>(i), 0);
            addChild(tabs.back());
        }
        addChild(ready);
    }
    void addListenerHandler() override {
        // The base class registers its own listeners here; the override adds to them.
        TabDialog::addListenerHandler();
        addContextListener(com::view::EventType::SELECTTAB, delegate(&Tabs::onTab));
    }
    // The event must carry an int: the pointer is used without a null check.
    void onTab(engine::Event& e) { announced.push_back(*e.dataAs<int>()); }
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override {
        return {tabs.begin(), tabs.end()};
    }
    std::vector<TabReference> listTabReference() override {
        // Tabs 1 to 3 name the same class on purpose. Panels are kept by index, not by class, so
        // each of these tabs gets an instance of its own.
        return {TabReference::of<PanelA>(), TabReference::of<PanelB>(), TabReference::of<PanelB>(),
                TabReference::of<PanelB>(), TabReference::from(ready)};
    }
};
// The same behaviour under a second type, so that the manager can open it beside a Tabs dialog.
class OtherTabs : public Tabs {};
// Refuses tab 4 before the selection runs, as a dialog does with a locked tab.
class LockedTabs : public Tabs {
public:
    // A refused index is replaced by the current one, so the base selection still runs in full and
    // the mark stays on the old tab instead of moving to the tapped one.
    void select(int index) override { TabDialog::select(index == 3 ? currentSelect() : index); }
};

// The indices of the marked tabs.
std::vector<int> marked(const Tabs& dialog) {
    // Collects every marked button instead of stopping at the first, so two marks at once show up
    // as a failure.
    std::vector<int> out;
    for (std::size_t i = 0; i < dialog.tabs.size(); ++i)
        if (dialog.tabs[i]->selected()) out.push_back(static_cast<int>(i));
    return out;
}

TEST_F(Framework, TappedTabsAreMarkedOneAtATimeAndCanBeChosenAgain) {
    struct Case {
        bool locked;
        int first;
        std::vector<int> taps;  // tab indices, tapped through the stage's hit test
        int shown;
    };
    // Each case gives the lock, the default tab, the taps and the tab shown at the end. {0, {2, 3,
    // 2}, 2} returns to a tab that was left before; {1, {3}, 1} taps the locked tab and stays on
    // 1.
    for (const auto& c : {Case{false, 0, {}, 0}, Case{false, 0, {1, 0, 1}, 1}, Case{false, 0, {2, 3, 2}, 2},
                          Case{false, 2, {0, 2}, 2}, Case{false, 0, {4, 0}, 0}, Case{true, 1, {3}, 1}}) {
        engine::Ptr<Tabs> tabs = c.locked ? engine::Ptr<Tabs>(com::view::Clickable::create<LockedTabs>())
                                          : com::view::Clickable::create<Tabs>();
        // Must be set before open(), which already makes the first selection.
        tabs->defaultSelect = c.first;
        tabs->open(panelLayer);
        for (int t : c.taps) {
            // Bounds are taken in stage coordinates, as the touch is given in them, wherever the
            // dialog stands.
            const auto b = tabs->tabs[static_cast<std::size_t>(t)]->getBounds(&app().stage());
            tap(b.x + b.width / 2, b.y + b.height / 2);
        }
        const auto last = c.taps.empty() ? c.first : c.taps.back();
        EXPECT_EQ(marked(*tabs), std::vector<int>{c.shown}) << "last tap " << last;
        EXPECT_EQ(tabs->currentSelect(), c.shown);
        // Goes through the panels the dialog holds; just the one of the shown tab may be visible.
        for (const auto& [index, panel] : tabs->panels)
            EXPECT_EQ(panel->visible(), index == c.shown) << "panel " << index << " after tab " << last;
        EXPECT_EQ(tabs->ready->visible(), c.shown == 4);
        for (std::size_t i = 0; i < tabs->tabs.size(); ++i)
            EXPECT_EQ(tabs->tabs[i]->fontColor(), static_cast<int>(i) == c.shown
                                                      ? TabButton::SELECTED_COLOR
                                                      : TabButton::UNSELECTED_COLOR);
        // The next case opens its buttons at the same place, so this dialog must not stay there to
        // catch the taps.
        tabs->close();
    }
}

TEST_F(Framework, PanelsAreMadeOnFirstSelectionEachTabItsOwn) {
    panelsMade() = 0;
    auto tabs = com::view::Clickable::create<Tabs>();
    tabs->defaultSelect = 2;
    tabs->open(panelLayer);
    // Opening builds the panel of the default tab and no other; getPanel() is null for a tab not
    // chosen yet.
    EXPECT_EQ(panelsMade(), 1);
    EXPECT_TRUE(tabs->getPanel(2));
    EXPECT_FALSE(tabs->getPanel(1));
    EXPECT_EQ(tabs->announced, std::vector<int>{2});
    EXPECT_TRUE(tabs->tabs[2]->selected());

    tabs->select(2);  // again: nothing made, still announced
    EXPECT_EQ(panelsMade(), 1);
    EXPECT_EQ(tabs->announced, (std::vector<int>{2, 2}));
    tabs->select(3);
    tabs->select(1);
    // One panel each for tabs 2, 3 and 1; choosing tab 2 twice added none.
    EXPECT_EQ(panelsMade(), 3);
    EXPECT_NE(tabs->getPanel(3), tabs->getPanel(2));
    EXPECT_FALSE(tabs->getPanel(2)->visible());  // hidden, kept on the stage
    EXPECT_TRUE(tabs->getPanel(2)->isOnStage());
    EXPECT_TRUE(tabs->getPanel(1)->visible());
    EXPECT_TRUE(tabs->tabs[1]->selected());
    EXPECT_FALSE(tabs->tabs[3]->selected());
    // Sends the button's own event, bubbling, so the selection comes from the button and not from
    // a direct select().
    tabs->tabs[4]->dispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_EQ(tabs->currentSelect(), 4);
    EXPECT_EQ(tabs->currentPanel(), tabs->ready);
    tabs->select(0);
    EXPECT_FALSE(tabs->ready->visible());
    // Tab 4 brought its own object and built nothing, so tab 0 makes the fourth panel.
    EXPECT_EQ(panelsMade(), 4);
}

TEST_F(Framework, SelectionIsAnnouncedOnlyToTheDialogThatMadeIt) {
    auto mgr = com::dialog::DialogMgr::instance();
    auto bag = mgr->open<Tabs>();
    auto quick = mgr->open<OtherTabs>();
    quick->select(3);
    // Both dialogs listen for the same event type, and each has heard its own default selection of
    // 0. The selection of 3 must reach quick alone.
    EXPECT_EQ(bag->announced, std::vector<int>{0});
    EXPECT_EQ(quick->announced, (std::vector<int>{0, 3}));
    EXPECT_EQ(bag->currentSelect(), 0);
}

TEST_F(Framework, SecondSetUpAndMissingButtonsRaise) {
    auto tabs = com::view::Clickable::create<Tabs>();
    panelLayer->addChild(tabs);
    // Leaving the stage does not undo the set-up: a tab dialog can arrive once, and the second
    // arrival raises.
    tabs->removeFromParent();
    try {
        panelLayer->addChild(tabs);
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "don`t call init method again!");
    }
    // The first button is valid and the second null, so the error has to come from checking each
    // entry, not from an empty list.
    class Broken : public Tabs {
        std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override {
            return {tabs[0], nullptr};
        }
    };
    auto broken = com::view::Clickable::create<Broken>();
    try {
        panelLayer->addChild(broken);
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "can`t find null");
    }
}

TEST(GroupSelect, OutOfRangeUnselectsAllAndTheSameIndexChangesNothing) {
    std::vector<std::string> calls;
    // The first callback runs for a selected item, the second for an unselected one; the prefixes
    // + and - keep the order of the calls visible.
    com::components::GroupSelect group(
        {std::any(std::string("a")), std::any(std::string("b"))},
        [&](std::any& i) { calls.push_back("+" + std::any_cast<std::string>(i)); },
        [&](std::any& i) { calls.push_back("-" + std::any_cast<std::string>(i)); });
    int events = 0;
    group.addEventListener(com::components::GroupSelectEvent::SELECT, [&](engine::Event&) { ++events; });
    EXPECT_EQ(group.selectIndex(), -1);
    group.select(1);
    // The repeated index makes no callback and no event, so the calls below come from the first
    // select alone.
    group.select(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"-a", "+b"}));
    calls.clear();
    // An index past the end unselects both items and selects none, but still sends an event: one
    // for 1 and one for 5 make 2.
    group.select(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"-a", "-b"}));
    EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace framework_test
