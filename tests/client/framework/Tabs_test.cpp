#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/components/GroupSelect.h"
#include "client/com/components/GroupSelectEvent.h"
#include "client/com/components/ISelectable.h"
#include "client/com/dialog/TabDialog.h"
#include "client/com/view/EventType.h"
#include "engine/display/Quad.h"

namespace framework_test {
namespace {

using com::dialog::TabDialog;

class Tab : public engine::Sprite, public com::components::ISelectable {
public:
    bool on = false;
    bool selected() const override { return on; }
    void setSelected(bool v) override { on = v; }
};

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

class Tabs : public TabDialog {
public:
    std::vector<engine::Ptr<Tab>> tabs;
    std::vector<int> announced;
    engine::Ptr<engine::Quad> ready = std::make_shared<engine::Quad>(10, 10);
    void init() override {
        for (int i = 0; i < 5; ++i) {
            tabs.push_back(std::make_shared<Tab>());
            addChild(tabs.back());
        }
        addChild(ready);
    }
    void addListenerHandler() override {
        TabDialog::addListenerHandler();
        addContextListener(com::view::EventType::SELECTTAB, delegate(&Tabs::onTab));
    }
    void onTab(engine::Event& e) { announced.push_back(*e.dataAs<int>()); }
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override {
        return {tabs.begin(), tabs.end()};
    }
    std::vector<TabReference> listTabReference() override {
        return {TabReference::of<PanelA>(), TabReference::of<PanelB>(), TabReference::of<PanelB>(),
                TabReference::of<PanelB>(), TabReference::from(ready)};
    }
};
class OtherTabs : public Tabs {};

TEST_F(Framework, PanelsAreMadeOnFirstSelectionEachTabItsOwn) {
    panelsMade() = 0;
    auto tabs = com::view::Clickable::create<Tabs>();
    tabs->defaultSelect = 2;
    tabs->open(panelLayer);
    EXPECT_EQ(panelsMade(), 1);
    EXPECT_TRUE(tabs->getPanel(2));
    EXPECT_FALSE(tabs->getPanel(1));
    EXPECT_EQ(tabs->announced, std::vector<int>{2});
    EXPECT_TRUE(tabs->tabs[2]->on);

    tabs->select(2);  // again: nothing made, still announced
    EXPECT_EQ(panelsMade(), 1);
    EXPECT_EQ(tabs->announced, (std::vector<int>{2, 2}));
    tabs->select(3);
    tabs->select(1);
    EXPECT_EQ(panelsMade(), 3);
    EXPECT_NE(tabs->getPanel(3), tabs->getPanel(2));
    EXPECT_FALSE(tabs->getPanel(2)->visible());  // hidden, kept on the stage
    EXPECT_TRUE(tabs->getPanel(2)->isOnStage());
    EXPECT_TRUE(tabs->getPanel(1)->visible());
    EXPECT_TRUE(tabs->tabs[1]->on);
    EXPECT_FALSE(tabs->tabs[3]->on);
    tabs->tabs[4]->dispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_EQ(tabs->currentSelect(), 4);
    EXPECT_EQ(tabs->currentPanel(), tabs->ready);
    tabs->select(0);
    EXPECT_FALSE(tabs->ready->visible());
    EXPECT_EQ(panelsMade(), 4);
}

TEST_F(Framework, SelectionIsAnnouncedOnlyToTheDialogThatMadeIt) {
    auto mgr = com::dialog::DialogMgr::instance();
    auto bag = mgr->open<Tabs>();
    auto quick = mgr->open<OtherTabs>();
    quick->select(3);
    EXPECT_EQ(bag->announced, std::vector<int>{0});
    EXPECT_EQ(quick->announced, (std::vector<int>{0, 3}));
    EXPECT_EQ(bag->currentSelect(), 0);
}

TEST_F(Framework, SecondSetUpAndMissingButtonsRaise) {
    auto tabs = com::view::Clickable::create<Tabs>();
    panelLayer->addChild(tabs);
    tabs->removeFromParent();
    try {
        panelLayer->addChild(tabs);
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "don`t call init method again!");
    }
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
    com::components::GroupSelect group(
        {std::any(std::string("a")), std::any(std::string("b"))},
        [&](std::any& i) { calls.push_back("+" + std::any_cast<std::string>(i)); },
        [&](std::any& i) { calls.push_back("-" + std::any_cast<std::string>(i)); });
    int events = 0;
    group.addEventListener(com::components::GroupSelectEvent::SELECT, [&](engine::Event&) { ++events; });
    EXPECT_EQ(group.selectIndex(), -1);
    group.select(1);
    group.select(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"-a", "+b"}));
    calls.clear();
    group.select(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"-a", "-b"}));
    EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace framework_test
