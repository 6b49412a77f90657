#include "TaskFixture.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/Attain.h"
#include "client/game/net/data/s/SAttain_get.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/data/s/SAttaintoday.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/AchievementDlg.h"

namespace tasktest {
namespace {

using game::data::Attain;
using game::view::achievement::AchievementData;
using game::view::achievement::AchievementDlg;
using namespace game::net::data;

// A store over a table of hand-made achievement rows.
class Achievements : public TaskUnit {
protected:
    void SetUp() override {
        TaskUnit::SetUp();
        saved_ = Attain::hash;
        savedList_ = Attain::taskList;
        Attain::hash = {};
        Attain::taskList = {};
        // Section 3: a chain 11 -> 12 -> 13 and seven single rows; section 2: row 21.
        row(11, 3, 12, 7);
        row(12, 3, 13, 7);
        row(13, 3, 0, 7);
        for (int id = 14; id <= 20; ++id) row(id, 3, 0, 100 + id);
        row(21, 2, 0, 9);
        AchievementData::drop();
        store = AchievementData::instance();
        badge = com::view::ViewDispatcher::instance()->addEventListener("31", [this](engine::Event& e) {
            if (const auto* on = std::any_cast<bool>(&e.data())) badges.push_back(*on);
        });
    }
    void TearDown() override {
        badge.disconnect();
        AchievementData::drop();
        Attain::hash = saved_;
        Attain::taskList = savedList_;
        TaskUnit::TearDown();
    }
    static void row(int id, int type, int next, int conditionType) {
        auto r = std::make_shared<Attain>();
        r->id = id;
        r->type = type;
        r->next = next;
        r->conditionType = conditionType;
        r->goodsType = 1;
        r->values = 100;
        Attain::hash.put(id, r);
        auto list = Attain::taskList.getValue(conditionType);
        list.push_back(r);
        Attain::taskList.put(conditionType, list);
    }
    static std::shared_ptr<vo::AttainInfo> entry(int id, int type) {
        auto e = std::make_shared<vo::AttainInfo>();
        e->id = id;
        e->type = static_cast<std::uint8_t>(type);
        return e;
    }
    void list(std::vector<std::shared_ptr<vo::AttainInfo>> entries) {
        auto m = std::make_shared<s::SAttain_init>();
        for (auto& e : entries) m->ids.push_back(e);
        com::view::ViewDispatcher::dispatch(std::to_string(s::SAttain_init::CMD),
                                            std::shared_ptr<com::net::DataBase>(m));
    }
    template <class M>
    static void push(std::shared_ptr<M> m) {
        com::view::ViewDispatcher::dispatch(std::to_string(M::CMD), std::shared_ptr<com::net::DataBase>(m));
    }
    std::shared_ptr<AchievementData> store;
    std::vector<bool> badges;
    engine::Connection badge;
    com::singleton::HashMap<std::int32_t, std::shared_ptr<Attain>> saved_;
    com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<Attain>>> savedList_;
};

TEST_F(Achievements, ChainsCountWhatIsLeftAndTheSectionBarShowsTheRest) {
    EXPECT_EQ(store->remain(11), 3);
    EXPECT_EQ(store->remain(12), 2);
    EXPECT_EQ(store->remain(13), 1);
    EXPECT_EQ(store->remain(21), 1);
    list({entry(11, 0), entry(21, 1), entry(0, 1)});
    const auto bar = AchievementDlg::sectionBar(*store, 3);
    EXPECT_EQ(bar.text(), "7 / 10");
    EXPECT_NEAR(bar.fill, 191.1f, 0.01f);
    EXPECT_EQ(AchievementDlg::sectionBar(*store, 4).text(), "0 / 0");
    EXPECT_EQ(AchievementDlg::sectionBar(*store, 4).fill, 0);
}

TEST_F(Achievements, ListsShowClaimableFirstAndLeaveOutDailyAndEmptyEntries) {
    const auto shown = AchievementDlg::listed(
        {entry(15, 0), entry(14, 1), entry(12, 2), entry(0, 1), entry(13, 1), entry(11, 0)});
    std::vector<int> ids;
    for (const auto& e : shown) ids.push_back(e->id);
    EXPECT_EQ(ids, (std::vector<int>{13, 14, 11, 15}));
}

TEST_F(Achievements, AReachedPushMarksOnceAndAClaimReplyMovesTheEntryAlongItsChain) {
    list({entry(11, 0), entry(21, 0)});
    EXPECT_EQ(badges, (std::vector<bool>{false}));
    auto reached = std::make_shared<s::SAttain_send>();
    reached->id = 11;
    push(reached);
    push(reached);  // already reached: nothing
    EXPECT_EQ(store->getAttainInfoById(11)->type, 1);
    EXPECT_EQ(badges, (std::vector<bool>{false, true}));

    int updates = 0;
    auto c = store->onUpate.add([&] { ++updates; });
    store->getId = 11;
    auto claim = std::make_shared<s::SAttain_get>();
    claim->code = 0;
    claim->id = 12;
    claim->type = 1;
    push(claim);
    EXPECT_EQ(updates, 1);
    ASSERT_NE(store->getAttainInfoById(12), nullptr);
    EXPECT_EQ(store->getAttainInfoById(12)->num, -1);
    EXPECT_EQ(store->rewards.size(), 1u);
    EXPECT_FALSE(badges.back());  // the moved entry does not count, nothing else is reached
    c.disconnect();
}

TEST_F(Achievements, DailyEntriesComeAndGoOnlyWithAList) {
    auto add = std::make_shared<s::SAttaintoday>();
    add->id = 21;
    add->num = 1;
    push(add);  // no list yet: ignored
    EXPECT_EQ(store->getAttainInfoById(21), nullptr);
    list({});
    push(add);
    ASSERT_NE(store->getAttainInfoById(21), nullptr);
    EXPECT_EQ(store->getAttainInfoById(21)->type, 2);
    add->num = 2;
    push(add);
    EXPECT_EQ(store->getAttainInfoById(21), nullptr);
}

}  // namespace
}  // namespace tasktest
