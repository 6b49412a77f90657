#include <gtest/gtest.h>

#include "client/game/view/widget/EquipInfoDlg.h"

#include <filesystem>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/IconData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"
#include "client/game/view/comm/ObtainHeroAnimation.h"
#include "client/game/view/widget/GoodsDropList.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/heroHall/HallFixture.h"
#include "client/spriter/SpriterClip.h"

namespace smithytest {
namespace {

using game::view::comm::GetGoodsAwardEffectDia;
using game::view::comm::ObtainHeroAnimation;

// The hall's stage with the demo reveal effects in the UI asset manager, as the game loads them.
class Reveal : public halltest::Hall {
protected:
    void SetUp() override {
        Hall::SetUp();
        if (IsSkipped()) return;
        static const bool loaded = [] {
            const auto root = std::filesystem::path(GAME_BINARY_DIR) / "assets/effect";
            auto assets = game::manager::AssetMgr::instance();
            for (const char* e : {"effect_020", "effect_036", "effect_037"}) {
                if (!std::filesystem::exists(root / e)) return false;
                assets->enqueue((root / e).string());
            }
            bool done = false;
            assets->loadQueue([&](double r) { done = r >= 1; });
            for (int i = 0; i < 200 && !done; ++i) assets->poll();
            return done;
        }();
        if (!loaded) GTEST_SKIP() << "demo effects not built";
        // The icons' frames come from the ui atlas, which this program does not load.
        game::manager::AssetMgr::instance()->setPlaceholders(true);
        com::dialog::DialogMgr::registerDialog<GetGoodsAwardEffectDia>("GetGoodsAwardEffectDia");
    }

    void TearDown() override {
        game::manager::AssetMgr::instance()->setPlaceholders(false);
        Hall::TearDown();
    }

    static engine::Ptr<GetGoodsAwardEffectDia> reveal(std::size_t icons, const char* effect = "effect_036",
                                                      int frame = 299) {
        GetGoodsAwardEffectDia::AwardEffectParam p;
        for (std::size_t i = 0; i < icons; ++i) {
            auto icon = std::make_shared<game::data::IconData>();
            icon->IconType = icon->IconId = static_cast<std::uint32_t>(10001 + i);
            icon->Name = "icon " + std::to_string(i);
            p.vector.push_back(icon);
        }
        p.effectName = effect;
        p.effectSound = effect;
        p.effectFrame = frame;
        return com::dialog::DialogMgr::instance()->open<GetGoodsAwardEffectDia>(p);
    }
    static bool showing() { return com::dialog::DialogMgr::instance()->isShow<GetGoodsAwardEffectDia>(); }
};

// At the clip time the icons start from one point left of the middle and fan out 100 apart: even list
// positions to the right, odd ones to the left, drawn above the others.
TEST_F(Reveal, IconsFanOutFromTheMiddle) {
    struct Case {
        std::size_t n;
        std::vector<float> moves;  // by list position
    };
    const Case cases[] = {{1, {50}}, {2, {50, -50}}, {5, {50, -50, 150, -150, 250}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " icons");
        auto dlg = reveal(c.n);
        ASSERT_TRUE(dlg);
        advance(0.25);
        EXPECT_TRUE(dlg->icons.empty());
        advance(0.1);
        ASSERT_EQ(dlg->icons.size(), c.n);
        const float X = 960.f + (c.n % 2 == 0 ? 50 : -50);
        std::vector<float> start;
        for (const auto& icon : dlg->icons) {
            EXPECT_EQ(icon->y(), 270);
            start.push_back(static_cast<float>(static_cast<int>((X - icon->width()) / 2)));
        }
        advance(1.0);
        // The icons come in drawing order: the even positions first.
        for (std::size_t k = 0; k < c.n; ++k) {
            const std::size_t position = k < (c.n + 1) / 2 ? 2 * k : 2 * (k - (c.n + 1) / 2) + 1;
            EXPECT_NEAR(dlg->icons[k]->x(), start[k] + c.moves[position], 0.5) << "position " << position;
        }
        if (c.n > 1) {
            EXPECT_GT(dlg->getChildIndex(dlg->icons.back().get()),
                      dlg->getChildIndex(dlg->icons.front().get()));
        }
        com::dialog::DialogMgr::instance()->closeAllDialog();
    }
}

// A tap anywhere (on the clear touch quad) closes the reveal, before its icons too; left alone, the end of
// the clip closes it.
TEST_F(Reveal, ClosesOnATapAnywhereOrAtTheEndOfTheClip) {
    auto early = reveal(1, "effect_037", 854);
    ASSERT_TRUE(early && early->clip());
    EXPECT_EQ(early->touchQuad()->alpha(), 0);
    advance(0.5);
    tap(900, 40);
    EXPECT_FALSE(showing());
    advance(1.0);
    EXPECT_TRUE(early->icons.empty());

    auto late = reveal(2, "effect_037", 854);
    const double length = late->clip()->animation()->length / 1000.0;
    advance(length - 0.2);
    EXPECT_TRUE(showing());
    EXPECT_EQ(late->icons.size(), 2u);
    advance(0.3);
    EXPECT_FALSE(showing());
}

// A tap on an icon opens the popup of its item and closes the reveal.
TEST_F(Reveal, ATapOnAnIconOpensItsItemAndCloses) {
    com::dialog::DialogMgr::registerDialog<game::view::widget::EquipInfoDlg>("EquipInfoDlg");
    auto dlg = reveal(1);
    advance(1.5);
    ASSERT_EQ(dlg->icons.size(), 1u);
    // Near the icon's corner: the frame and picture are placeholders here, smaller than a real icon.
    const auto at = dlg->icons[0]->localToGlobal({5, 5});
    tap(at.x, at.y);
    EXPECT_FALSE(showing());
    auto popup = com::dialog::DialogMgr::instance()->getDlg<game::view::widget::EquipInfoDlg>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->goods());
    EXPECT_EQ(popup->goods()->type, 10001);
}

// The forged-hero reveal shows one icon of a hero type; any other type opens nothing, and so does a
// second reveal while one shows.
TEST_F(Reveal, ForgedHeroRevealShowsOneHeroOnce) {
    EXPECT_FALSE(ObtainHeroAnimation::add(10001));
    EXPECT_FALSE(showing());

    auto shown = std::dynamic_pointer_cast<GetGoodsAwardEffectDia>(ObtainHeroAnimation::add(30002));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->listGoods.size(), 1u);
    const auto& icon = *shown->listGoods[0];
    EXPECT_EQ(icon.IconId, 30002u);
    EXPECT_EQ(icon.IconType, 30002u);
    EXPECT_EQ(icon.Name, "Brynn");
    EXPECT_EQ(icon.Num, "Lv 1");
    EXPECT_EQ(icon.QualityTrue, game::common::Res::getQualityHeroTextures(0));
    EXPECT_FALSE(icon.hunModel);
    EXPECT_EQ(shown->clip()->name(), "effect_037");

    auto again = std::dynamic_pointer_cast<GetGoodsAwardEffectDia>(ObtainHeroAnimation::add(30003));
    EXPECT_EQ(again, shown);
    EXPECT_EQ(shown->listGoods.size(), 1u);
    EXPECT_EQ(shown->listGoods[0]->IconId, 30002u);
}

// Every drop place of a material gets a row in a list that scrolls; a tap that ends a drag starts no battle.
TEST_F(Reveal, ManyDropPlacesScrollInTheRecipeDropList) {
    using game::view::widget::GoodsGuideForgeView;
    game::managers::GameMgr::instance()->tollgateID = 50;
    auto view = com::view::Clickable::create<GoodsGuideForgeView>();
    panelLayer->addChild(view);
    view->setData(game::data::Goods::goods.getValue(100012));
    ASSERT_TRUE(view->materialCell(1));
    auto material = view->materialCell(1)->material();
    ASSERT_TRUE(material);
    const std::string saved = material->drop_location;
    material->drop_location = "1,2,3,4,5,6";
    view->list_equip->setSelectedIndex(1);
    material->drop_location = saved;
    advance(0.25);
    ASSERT_EQ(view->dropRows().size(), 6u);
    EXPECT_EQ(view->dropRows()[5]->parent(), view->list_drop->viewPort().get());
    EXPECT_EQ(view->dropRows()[5]->y(), 5 * 140);
    view->list_drop->validate();
    EXPECT_GT(view->list_drop->maxVerticalScrollPosition(), 0);

    std::vector<std::int32_t> entered;
    auto bus = com::view::ViewDispatcher::instance()->addEventListener(
        com::view::EventType::CHANGE_BATTLE, [&](engine::Event& e) {
            if (const auto* id = std::any_cast<std::int32_t>(&e.data())) entered.push_back(*id);
        });
    const auto b = view->dropRows()[0]->taggoto_Scale9Button->getBounds(nullptr);
    const float x = b.x + b.width / 2, y = b.y + b.height / 2;
    flick(x, y, -40);
    EXPECT_GT(view->list_drop->verticalScrollPosition(), 0);
    EXPECT_TRUE(entered.empty());
    advance(2);

    bus.disconnect();
}

// A long drop list keeps rows only for the places in view; scrolled to its end, the last place's row is
// there and its go button starts that stage, while a tap that ends a drag starts nothing.
TEST_F(Reveal, ALongDropListScrollsAndItsRowsStayTappable) {
    game::managers::GameMgr::instance()->tollgateID = 50;
    constexpr std::size_t kPlaces = 12;
    game::data::Goods many;
    for (std::size_t i = 1; i <= kPlaces; ++i) many.drop_location += (i > 1 ? "," : "") + std::to_string(i);
    auto list = com::view::Clickable::create<game::view::widget::GoodsDropList>();
    panelLayer->addChild(list);
    list->setData(std::make_shared<game::data::Goods>(many));
    advance(0.1);
    ASSERT_EQ(list->size(), kPlaces);
    EXPECT_LT(list->list_equip->rendererCount(), kPlaces);
    EXPECT_FALSE(list->rowAt(kPlaces - 1));

    std::vector<std::int32_t> entered;
    auto bus = com::view::ViewDispatcher::instance()->addEventListener(
        com::view::EventType::CHANGE_BATTLE, [&](engine::Event& e) {
            if (const auto* id = std::any_cast<std::int32_t>(&e.data())) entered.push_back(*id);
        });
    const auto centreOfGo = [&](std::size_t i) {
        auto row = list->rowAt(i);
        EXPECT_TRUE(row) << "no row for place " << i;
        const auto b = row ? row->taggoto_Scale9Button->getBounds(nullptr) : engine::Rectangle{};
        return engine::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    auto at = centreOfGo(1);
    flick(at.x, at.y, -60);
    EXPECT_GT(list->list_equip->verticalScrollPosition(), 0);
    EXPECT_TRUE(entered.empty());
    advance(2);

    list->list_equip->scrollToIndex(kPlaces - 1);
    advance(0.1);
    auto last = list->rowAt(kPlaces - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name(), "row" + std::to_string(kPlaces - 1));
    EXPECT_EQ(last->txt_drop->text(), game::data::MainLineData::getPoint(kPlaces)->pointName);
    at = centreOfGo(kPlaces - 1);
    touch(engine::TouchPhase::Began, at.x, at.y);
    touch(engine::TouchPhase::Ended, at.x, at.y);
    EXPECT_EQ(entered, std::vector<std::int32_t>{static_cast<std::int32_t>(kPlaces)});
    EXPECT_LT(list->list_equip->rendererCount(), kPlaces);

    list->setData(nullptr);
    EXPECT_EQ(list->size(), 0u);
    bus.disconnect();
    list->removeFromParent(true);
}

// The drop list stands in the middle of the screen, with none of the views' usual lowering.
TEST_F(Reveal, TheDropListCentresWithoutAVerticalOffset) {
    auto list = com::view::Clickable::create<game::view::widget::GoodsDropList>();
    list->setToCenter();
    EXPECT_FLOAT_EQ(list->x(), static_cast<float>((game::common::Constants::virtualWidth - 408) / 2.0));
    EXPECT_FLOAT_EQ(list->y(), static_cast<float>((game::common::Constants::virtualHeight - 570) / 2.0));
}

}  // namespace
}  // namespace smithytest
