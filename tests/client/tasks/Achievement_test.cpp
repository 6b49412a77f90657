/*
 * Drives the achievement store, its lists, section bars, reward drawing and banner against a small
 * table built by hand. Server messages are imitated by passing them to the facade's observers and
 * then onto the event bus; the results are read from the store, badge events, widgets or the
 * pixels of a screenshot. The achievement tables are static, so the fixture swaps them before it
 * makes a store and puts them back afterwards. A list has to arrive before the store takes in a
 * daily entry.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "TaskFixture.h"
#include "client/com/mvc/Facade.h"
#include "client/com/mvc/Notification.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Res.h"
#include "client/game/data/Attain.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/s/SAttain_get.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/data/s/SAttaintoday.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/AttainReward.h"
#include "client/game/view/achievement/Overall.h"
#include "client/game/view/achievement/TaskList.h"
#include "client/game/view/achievement/TipAchievement.h"
#include "client/game/view/gameover/WinView.h"
#include "client/game/view/viewBase/ListItemRenderBase.h"
#include "client/support/DemoAtlas.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"

namespace tasktest {
namespace {

using game::data::Attain;
using game::view::achievement::AchievementData;
using game::view::achievement::Overall;
using game::view::achievement::TaskList;
using namespace game::net::data;

// A store over a table of hand-made achievement rows.
class Achievements : public TaskUnit {
protected:
    // Fills the emptied tables first and makes the store only then, after dropping any earlier
    // one, so nothing in it comes from the real table or a previous test. Section 3 gets ten rows,
    // section 2 one and section 4 none.
    void SetUp() override {
        TaskUnit::SetUp();
        saved_ = Attain::hash;
        savedList_ = Attain::taskList;
        savedTotals_ = Attain::totals;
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
        // The pointer form of any_cast gives null for data of another type, so an event without a
        // bool is passed over instead of throwing.
        badge = com::view::ViewDispatcher::instance()->addEventListener("31", [this](engine::Event& e) {
            if (const auto* on = std::any_cast<bool>(&e.data())) badges.push_back(*on);
        });
    }
    // The badge listener holds this fixture, so it is disconnected before anything else; the
    // restored tables are what later tests in the same process read.
    void TearDown() override {
        badge.disconnect();
        AchievementData::drop();
        Attain::hash = saved_;
        Attain::taskList = savedList_;
        Attain::totals = savedTotals_;
        TaskUnit::TearDown();
    }
    // Enters a row in both tables, by id and under its condition type. The reward is 100 of goods
    // type 1, which the banner shows as "x 100".
    static void row(int id, int type, int next, int conditionType) {
        auto r = std::make_shared<Attain>();
        r->id = id;
        r->type = type;
        r->next = next;
        r->conditionType = conditionType;
        r->goodsType = 1;
        r->values = 100;
        Attain::hash.put(id, r);
        // This is a copy, so the grown list has to be put back; rows 11, 12 and 13 gather under
        // condition 7 this way.
        auto list = Attain::taskList.getValue(conditionType);
        list.push_back(r);
        Attain::taskList.put(conditionType, list);
    }
    // The type is the entry's state: 0 not reached, 1 reached and claimable, 2 daily.
    static std::shared_ptr<vo::AttainInfo> entry(int id, int type) {
        auto e = std::make_shared<vo::AttainInfo>();
        e->id = id;
        e->type = static_cast<std::uint8_t>(type);
        return e;
    }
    void list(std::vector<std::shared_ptr<vo::AttainInfo>> entries) {
        auto m = std::make_shared<s::SAttain_init>();
        for (auto& e : entries) m->ids.push_back(e);
        push(m);
    }
    // As the connection delivers a message: to the hub's observers, then onto the bus.
    template <class M>
    static void push(std::shared_ptr<M> m) {
        // Event data is a std::any, which gives a value back only under its exact type, so the
        // message travels as a pointer to the base class whatever M is.
        const std::shared_ptr<com::net::DataBase> message(m);
        com::mvc::Notification note(std::to_string(M::CMD), message);
        com::mvc::Facade::instance()->notifyObserver(note);
        com::view::ViewDispatcher::dispatch(std::to_string(M::CMD), message);
    }
    std::shared_ptr<AchievementData> store;
    std::vector<bool> badges;
    engine::Connection badge;
    com::singleton::HashMap<std::int32_t, std::shared_ptr<Attain>> saved_;
    com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<Attain>>> savedList_;
    std::int32_t savedTotals_ = 0;
};

// A row's remainder counts the row itself and those after it in its chain, so 11 gives 3 and a row
// without a next gives 1.
TEST_F(Achievements, ChainsCountWhatIsLeftAndTheSectionBarShowsTheRest) {
    EXPECT_EQ(store->remain(11), 3);
    EXPECT_EQ(store->remain(12), 2);
    EXPECT_EQ(store->remain(13), 1);
    EXPECT_EQ(store->remain(21), 1);
    // Section 3 has ten rows and the list names only row 11, with three still to do, so 10 - 3 = 7
    // are done: rows absent from the list count as finished. The fill is 273 * 0.7 = 191.1. Row 21
    // belongs to section 2, and the entry with id 0 changes nothing.
    list({entry(11, 0), entry(21, 1), entry(0, 1)});
    const auto bar = Overall::sectionBar(*store, 3);
    EXPECT_EQ(bar.text(), "7 / 10");
    EXPECT_NEAR(bar.fill, 191.1f, 0.01f);
    // A section without rows has a total of zero and must give an empty bar, not a division by
    // zero.
    EXPECT_EQ(Overall::sectionBar(*store, 4).text(), "0 / 0");
    EXPECT_EQ(Overall::sectionBar(*store, 4).fill, 0);
}

// Each fill keeps its whole picture and shows done / total of it from the bar's left edge: the total bar
// 7 of 11, section 3 7 of 10, section 2 none of its one row, section 4 (no rows) nothing.
TEST_F(Achievements, EachBarShowsItsFillCutToTheDonePart) {
    ASSERT_TRUE(clienttest::loadDemoFolder("ui")) << "demo assets not built";
    // Adding rows leaves the total alone, so it is set by hand to the ten rows of section 3 plus
    // row 21. Rows 11 and 21 leave 3 + 1 to do, hence 7 of 11.
    Attain::totals = 11;
    list({entry(11, 0), entry(21, 0)});
    store->isSend = true;
    sceneLayer->addChild(std::make_shared<engine::Quad>(960, 640, engine::Color::fromRGB(0x000000)));
    auto overall = com::view::Clickable::create<Overall>();
    sceneLayer->addChild(overall);
    advance(0.1);
    const std::string path = std::string(GAME_BINARY_DIR) + "/achievement_bars.png";
    // Without this, a picture from an earlier run could pass for the new one if the screenshot
    // failed.
    std::filesystem::remove(path);
    app().screenshot(path);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << path;
    // This format lays the bytes out as red, green, blue, alpha on any machine, so they can be
    // read by index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    auto pixel = [rgba](float x, float y) {
        // Rows lie pitch bytes apart, which may be more than width times 4. Bar bounds are used
        // directly as pixel positions, so the shot must have one pixel per stage unit.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(y) * rgba->pitch +
                        static_cast<int>(x) * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto distance = [](const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // Clear of the corner cells and of the done / total text in the middle of each bar.
    const auto at = [](const engine::Ptr<engine::Scale9Image>& bar, float dx) {
        const auto b = bar->getBounds(nullptr);
        return std::pair{b.x + dx, b.y + b.height / 2};
    };
    // Reference colours: the total bar is filled to about 411 of 646, well past 40, while section
    // 4 has no fill, so its background shows bare track there.
    const auto [fx, fy] = at(overall->par_1, 40);
    const auto [tx, ty] = at(overall->parBg4, 40);
    const auto fill = pixel(fx, fy), track = pixel(tx, ty);
    ASSERT_GT(distance(fill, track), 60) << "fill and track look alike";
    auto isFill = [&](float x, float y) {
        return distance(pixel(x, y), fill) < distance(pixel(x, y), track);
    };
    struct Case {
        engine::Ptr<engine::Scale9Image> bar;
        float width, done;
    };
    // The expected edges lie at 646 * 7 / 11, about 411, and at 273 * 0.7 = 191.1. With a share of
    // 0 the edge is the bar's left end, so there is no filled part to sample and only the track
    // checks apply.
    for (const auto& c : {Case{overall->par_1, 646, 7.0f / 11}, Case{overall->par_3, 273, 0.7f},
                          Case{overall->par_2, 273, 0}, Case{overall->par_4, 273, 0}}) {
        SCOPED_TRACE(c.bar->name());
        EXPECT_FLOAT_EQ(c.bar->width(), c.width) << "the fill's picture is squeezed, not cut";
        const auto b = c.bar->getBounds(nullptr);
        const float edge = b.x + c.width * c.done;
        const float y = b.y + b.height / 2;
        if (c.done > 0) {
            EXPECT_TRUE(isFill(b.x + 40, y));
            EXPECT_TRUE(isFill(edge - 3, y));
        }
        EXPECT_FALSE(isFill(edge + 3, y));
        EXPECT_FALSE(isFill(b.x + c.width - 40, y));
    }
    SDL_FreeSurface(rgba);
}

// Type 1 comes before type 0, and each group runs by rising id although the input has 14 before 13
// and 15 before 11. Entry 12 is left out as daily, and id 0 as empty.
TEST_F(Achievements, ListsShowClaimableFirstAndLeaveOutDailyAndEmptyEntries) {
    const auto shown =
        TaskList::listed({entry(15, 0), entry(14, 1), entry(12, 2), entry(0, 1), entry(13, 1), entry(11, 0)});
    std::vector<int> ids;
    for (const auto& e : shown) ids.push_back(e->id);
    EXPECT_EQ(ids, (std::vector<int>{13, 14, 11, 15}));
}

// Follows row 11 from open to reached to claimed. A list with nothing reached reports false, the
// first push reports true, and the repeated push adds no third badge event.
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
    // The reply names the following row, 12, not the claimed one, so the store learns the claimed
    // row from getId, which has to be set before the reply arrives.
    store->getId = 11;
    Attain::hash.getValue(11)->finish_num = 3;
    auto claim = std::make_shared<s::SAttain_get>();
    claim->code = 0;
    claim->id = 12;
    claim->type = 1;
    push(claim);
    EXPECT_EQ(updates, 1);
    ASSERT_NE(store->getAttainInfoById(12), nullptr);
    EXPECT_EQ(store->getAttainInfoById(12)->num, -1);
    EXPECT_EQ(store->rewards.size(), 1u);
    EXPECT_EQ(Attain::hash.getValue(11)->finish_num, -1);  // the claimed row is done
    EXPECT_FALSE(badges.back());  // the moved entry does not count, nothing else is reached
    c.disconnect();
}

// The store observes the hub; once dropped (login, logout) it hears nothing more, even while held.
TEST_F(Achievements, ADroppedStoreHearsNoLaterMessage) {
    EXPECT_EQ(store->listNotificationName(),
              (std::vector<std::string>{"24001", "24004", "24006", "24003", "24002"}));
    list({entry(11, 0)});
    EXPECT_TRUE(store->hasList);
    // Holding the old store keeps its address in use, so the new one cannot match it by chance. It
    // also shows that dropping the store ends its listening, even though the object lives on.
    auto old = store;
    AchievementData::drop();
    list({entry(11, 1), entry(12, 1)});
    EXPECT_EQ(old->attainInfo.size(), 1u);
    store = AchievementData::instance();
    EXPECT_NE(store, old);
    list({entry(11, 1), entry(12, 1)});
    EXPECT_EQ(store->attainInfo.size(), 2u);
    EXPECT_EQ(old->attainInfo.size(), 1u);
}

// The message's num decides what happens to a daily entry: 1 adds it with type 2, and 2 takes it
// away.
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

// The reward on the row skin: the list row shows a hero soul as its hero's face with the soul mark and a
// hero reward as "x 1"; the banner shows the soul item's own picture and leaves a hero's count empty; a coin
// reward after a hero gives back the coin picture and the plain frame.
TEST_F(Achievements, TheRewardFollowsTheRowOrBannerRule) {
    ASSERT_TRUE(clienttest::loadDemoFolder("ui")) << "demo assets not built";
    using game::view::achievement::AttainReward;
    using Use = AttainReward::Use;
    auto soulHero = game::data::HeroData::hero.getValue(30001);
    auto soulItem = game::data::Goods::goods.getValue(30001);
    ASSERT_TRUE(soulHero && soulItem);
    struct Case {
        int goodsType, values;
        Use use;
        std::string picture, frame, count;
        bool soulMark;
    };
    const std::string face = game::common::Res::getHeroIconTextures(soulHero->show);
    const std::string card = game::common::Res::getCardIconTextures(soulHero->quality);
    const std::string itemFrame = game::common::Res::getQualityToolTextures(soulItem->quality);
    // For goods type 5 the values field is a hero's id, not an amount, so the count cannot be
    // taken from it. For the other types it is the amount: 12 gives "x 12".
    const Case cases[] = {
        {30001, 12, Use::Row, face, itemFrame, "x 12", true},
        {30001, 12, Use::Popup, soulItem->picture, itemFrame, "x 12", false},
        {5, 30001, Use::Row, face, card, "x 1", false},
        {5, 30001, Use::Popup, face, card, "", false},
        {1, 500, Use::Row, "ui_tubiao_jinbi_da", "ui_daojukuang01", "x 500", false},
        {2, 20, Use::Popup, "ui_tubiao_zuanshi_da", "ui_daojukuang01", "x 20", false},
    };
    game::view::viewBase::ListItemRenderBase skin;  // one skin for all, as a recycled row is
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.goodsType) + (c.use == Use::Row ? " row" : " banner"));
        game::data::Attain row;
        row.goodsType = c.goodsType;
        row.values = c.values;
        AttainReward::draw(skin, row, c.use);
        EXPECT_EQ(skin.goodsIcon->texture()->name(), c.picture);
        EXPECT_EQ(skin.quality->texture()->name(), c.frame);
        EXPECT_EQ(skin.values->text(), c.count);
        EXPECT_EQ(skin.hun->visible(), c.soulMark);
        // A hero's card picture is a whole card: the face lies on it; other frames lie over their picture.
        EXPECT_EQ(skin.getChildIndex(skin.goodsIcon.get()) > skin.getChildIndex(skin.quality.get()),
                  c.goodsType == 5);
    }
}

// The banner plays its sound and its looping glow over the skin, without the soul mark, and goes after
// three seconds or at the first touch, clearing the achievement a win dialog would show.
TEST_F(Achievements, TheBannerSoundsGlowsAndGoesOnceAtTheFirstTouchOrAfterThreeSeconds) {
    using game::view::achievement::TipAchievement;
    std::vector<std::string> sounds;
    // Records each sound asked for and returns none, so nothing is played.
    com::sound::SoundManager::findSound = [&sounds](const std::string& id) -> engine::Ptr<engine::Sound> {
        sounds.push_back(id);
        return nullptr;
    };
    for (bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "left alone");
        sounds.clear();
        game::view::gameover::WinView::achievementData = entry(11, 1);
        auto tip = TipAchievement::open(entry(11, 1));
        ASSERT_TRUE(tip);
        EXPECT_EQ(sounds, std::vector<std::string>{TipAchievement::SOUND});
        EXPECT_EQ(tip->skin()->title->text(), Attain::hash.getValue(11)->name);
        EXPECT_EQ(tip->skin()->values->text(), "x 100");
        EXPECT_EQ(tip->skin()->hun->parent(), nullptr);
        ASSERT_TRUE(tip->effect());
        EXPECT_EQ(tip->effect()->parent(), tip.get());
        EXPECT_EQ(tip->getChildIndex(tip->effect().get()), tip->numChildren() - 1)
            << "the glow lies over the skin";
        if (touched) {
            advance(1);
            engine::TouchEvent began(
                {engine::Touch(1, engine::TouchPhase::Began, {0, 0}, {0, 0}, tip.get(), 0)});
            tip->dispatchEvent(began);
            EXPECT_FALSE(tip->stage());
        } else {
            // The two steps bracket the limit: still on show at 2.9 seconds, gone at 3.1. The
            // touched round gets only to 1.2 seconds, so there the touch alone can have removed
            // the banner.
            advance(2.9);
            EXPECT_TRUE(tip->stage());
        }
        advance(0.2);
        EXPECT_FALSE(tip->stage());
        EXPECT_FALSE(game::view::gameover::WinView::achievementData);
    }
    // The hook refers to the local list of sounds and must not outlive it.
    com::sound::SoundManager::findSound = {};
}

}  // namespace
}  // namespace tasktest
