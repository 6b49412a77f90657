/*
 * Checks how info managers register commands with a hub, how their holder creates and clears them,
 * and how server pushes change the owned items. The manager tests swap in a recording hub through
 * a static pointer and compare the calls it saw. The holder, its factories and the item table are
 * static too, so the tests that use them reset them by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/com/singleton/Singleton.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRDataInfoManager.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/net/data/s/SDelGoods.h"
#include "client/game/net/data/vo/EquipVO.h"
#include "client/game/net/data/vo/GoodsVO.h"
#include "engine/core/Error.h"

using game::managers::ZRDataInfoManager;
using game::managers::ZRSingleManager;

namespace {

// Keeps the calls in the order they came and ignores the observer, so a test can compare the whole
// sequence.
struct RecordingHub : ZRDataInfoManager::Hub {
    std::vector<std::pair<std::string, std::string>> calls;
    void addObserver(const std::string& name, const std::shared_ptr<com::mvc::IObserver>&) override {
        calls.emplace_back("add", name);
    }
    void removeObserver(const std::string& name, const com::mvc::IObserver*) override {
        calls.emplace_back("remove", name);
    }
};

// Lists two commands when create asks for them, and counts clears so that a double clear would
// show.
struct ShopWatcher : ZRDataInfoManager {
    int cleared = 0;
    std::vector<std::string> listNotificationName() override {
        pushProcotol(13058);
        pushProcotol(13059);
        return downProcotols;
    }
    void clears() override { ++cleared; }
};

// The second push of the same number throws, and the error leaves through create.
struct Twice : ZRDataInfoManager {
    std::vector<std::string> listNotificationName() override {
        pushProcotol(13058);
        pushProcotol(13058);
        return downProcotols;
    }
};

class InfoManagers : public ::testing::Test {
protected:
    void SetUp() override { ZRDataInfoManager::hub = &hub; }
    // The static pointer is emptied before the fixture's hub is destroyed, so it does not dangle
    // between tests.
    void TearDown() override { ZRDataInfoManager::hub = nullptr; }
    RecordingHub hub;
};

}  // namespace

TEST_F(InfoManagers, RegisterTheirCommandsFromCreationAndUnregisterOnce) {
    auto m = ZRDataInfoManager::create<ShopWatcher>();
    using Calls = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(hub.calls, (Calls{{"add", "13058"}, {"add", "13059"}}));
    m->removeObserver();
    EXPECT_TRUE(m->procotols().empty());
    // The first removal emptied the command list, so a second one has nothing to report to the
    // hub.
    m->removeObserver();
    EXPECT_EQ(hub.calls,
              (Calls{{"add", "13058"}, {"add", "13059"}, {"remove", "13058"}, {"remove", "13059"}}));
}

TEST_F(InfoManagers, RefuseZeroAndRepeatedCommands) {
    EXPECT_THROW(ZRDataInfoManager::create<Twice>(), engine::Error);
    // Built directly, not through create, so its list is still empty and the zero alone causes the
    // error.
    ShopWatcher w;
    try {
        w.pushProcotol(0);
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "[ZRDataInfoManager.pushProcotol]  This Procotol For Zero!");
    }
}

TEST_F(InfoManagers, HolderCreatesOnceAndClearsEachManagerOnce) {
    // An earlier holder would make the next check fail, since clears throws only while none
    // exists.
    com::singleton::Singleton::remove<ZRSingleManager>();
    EXPECT_THROW(ZRSingleManager::clears(), engine::Error);
    ZRSingleManager::factories.pvp = [] { return ZRDataInfoManager::create<ShopWatcher>(); };
    // Either way of building works for a factory; this one skips create and with it the
    // registration.
    ZRSingleManager::factories.message = [] { return std::make_shared<ShopWatcher>(); };
    ZRSingleManager::initialize();
    auto first = ZRSingleManager::instance();
    ASSERT_TRUE(first);
    auto pvp = first->pvpInfoManager;
    // A second initialize keeps the managers already made, so pointers taken earlier stay current.
    ZRSingleManager::initialize();
    EXPECT_EQ(ZRSingleManager::instance()->pvpInfoManager, pvp);
    // A manager without a factory stays null, and clears has to pass over it.
    EXPECT_EQ(first->tollgateInfoManager, nullptr);
    ZRSingleManager::clears();
    EXPECT_EQ(std::static_pointer_cast<ShopWatcher>(pvp)->cleared, 1);
    EXPECT_EQ(std::static_pointer_cast<ShopWatcher>(first->messageInfoManager)->cleared, 1);
    // The factories are static and would otherwise build these test managers for later users of
    // the holder.
    ZRSingleManager::factories = {};
    com::singleton::Singleton::remove<ZRSingleManager>();
}

TEST(ItemUpdates, RemovalPushAndChangeListApplyToOwnedItems) {
    using game::data::WidgetData;
    com::singleton::Singleton::remove<game::managers::HeroDataMgr>();
    WidgetData::hash.clear();
    for (int id : {1, 2}) {
        auto w = std::make_shared<WidgetData>();
        w->id = id;
        w->pile = 5;
        WidgetData::hash.put(id, w);
    }
    game::net::data::s::SDelGoods push;
    auto gone = std::make_shared<game::net::data::vo::DelGoodsVO>();
    gone->id = 1;
    gone->pile = 0;
    auto less = std::make_shared<game::net::data::vo::DelGoodsVO>();
    less->id = 2;
    // A pushed pile is the amount left, not the amount taken: 5 becomes 3, not 2, and a pile of 0
    // removes the item.
    less->pile = 3;
    push.props = {gone, less};
    WidgetData::applyDelGoodsFrom(std::vector(push.props.begin(), push.props.end()));
    EXPECT_FALSE(WidgetData::hash.containsKey(1));
    EXPECT_EQ(WidgetData::hash.getValue(2)->pile, 3);
    auto g = std::make_shared<game::net::data::vo::GoodsVO>();
    g->id = 3;
    g->type = 12;
    g->pile = 4;
    // Item 3 is not owned yet, so the change list has to add it, not just update known ids.
    WidgetData::applyChangeList(std::vector<engine::Ptr<game::net::data::vo::GoodsVO>>{g},
                                std::vector<engine::Ptr<game::net::data::vo::EquipVO>>{});
    EXPECT_EQ(WidgetData::hash.getValue(3)->pile, 4);
    EXPECT_EQ(WidgetData::hash.getValue(3)->type, 12);
}
