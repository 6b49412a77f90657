#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/IconData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/c/CAllgoods.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"
#include "client/game/view/comm/ObtainHeroAnimation.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/support/EditionRun.h"
#include "devserver/Rules.h"

namespace forgetest {
namespace {

namespace fs = std::filesystem;
using game::view::comm::GetGoodsAwardEffectDia;
using game::view::comm::ObtainHeroAnimation;
using game::view::widget::EquipInfoDlg;

constexpr int kBrynn = 30002;  // hero type and soul type; the recipe takes 10 souls and 1000 coins
constexpr int kCorwin = 30003;  // the same for a second hero

class ForgeServer : public clienttest::EditionRun {
protected:
    static std::shared_ptr<game::data::WidgetData> owned(int type) {
        for (const auto& [id, w] : game::data::WidgetData::hash)
            if (w && w->type == type) return w;
        return nullptr;
    }
    static int heroesOf(int type) {
        int n = 0;
        for (const auto& [id, h] : game::managers::HeroDataMgr::instance()->hash) n += h && h->type == type;
        return n;
    }
    static bool revealShows() { return com::dialog::DialogMgr::instance()->isShow<GetGoodsAwardEffectDia>(); }
};

// Souls forge their hero: the forge effect plays over the product and, when it ends, the hero is revealed.
// A reply with two forged entries plays the effect twice and reveals the one hero among them. A hero owned
// already is not forged again.
TEST_F(ForgeServer, ForgingSoulsPlaysTheEffectThenRevealsTheHero) {
    if (!fs::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    // The effect clips and the ui atlas (the reveal's icon frames), which the game loads before the town.
    const fs::path built = fs::path(GAME_BINARY_DIR) / "assets";
    if (!fs::exists(built / "effect/effect_020")) GTEST_SKIP() << "demo effects not built";
    for (const char* folder : {"effect", "ui"})
        fs::copy(built / folder, dir / "assets" / folder, fs::copy_options::recursive);
    start();
    ASSERT_TRUE(registerToTown("forge@mail.com", "secret1"));
    devserver::Player* p = server->world().find("forge@mail.com");
    ASSERT_TRUE(p);
    const auto& tables = server->tables();
    devserver::Rules::give(tables, *p, kBrynn, 30);
    devserver::Rules::give(tables, *p, kCorwin, 10);
    devserver::Rules::give(tables, *p, 100011, 1);  // the sword's recipe: this, 5 iron, 2 silver, 2000 coins
    devserver::Rules::give(tables, *p, 10001, 5);
    devserver::Rules::give(tables, *p, 10002, 2);
    game::net::GameSocket::instance()->sendData(game::net::data::c::CAllgoods{});
    ASSERT_TRUE(runUntil([] { return owned(kBrynn) && owned(kBrynn)->pile == 30; }));

    auto bagCopy = std::shared_ptr<game::data::Goods>(owned(kBrynn)->clone());
    bagCopy->isPack = true;
    auto popup = com::dialog::DialogMgr::instance()->open<EquipInfoDlg>(bagCopy);
    ASSERT_TRUE(popup && popup->view_forge);
    ASSERT_TRUE(runUntil([&] { return !popup->isViewTweening; }));  // it takes taps once it has opened
    auto& forge = *popup->view_forge;
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "30/10");
    const int before = heroesOf(kBrynn);

    tap(*forge.btnok_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return !forge.forgeEffects().empty(); }));
    EXPECT_FALSE(revealShows());
    ASSERT_TRUE(runUntil([] { return revealShows(); }));
    EXPECT_TRUE(forge.forgeEffects().empty());
    EXPECT_EQ(heroesOf(kBrynn), before + 1);
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "20/10");
    tapAt(20, 20);
    ASSERT_TRUE(runUntil([] { return !revealShows(); }));

    game::net::data::c::CForge both;
    for (int id : {kCorwin, 100012}) {
        auto entry = std::make_shared<game::net::data::vo::forgeIds>();
        entry->id = id;
        both.ids.push_back(entry);
    }
    game::net::GameSocket::instance()->sendData(both);
    ASSERT_TRUE(runUntil([&] { return forge.forgeEffects().size() == 2; }));
    ASSERT_TRUE(runUntil([] { return revealShows(); }));
    auto reveal = com::dialog::DialogMgr::instance()->getDlg<GetGoodsAwardEffectDia>();
    ASSERT_EQ(reveal->listGoods.size(), 1u);
    EXPECT_EQ(reveal->listGoods[0]->IconId, static_cast<std::uint32_t>(kCorwin));
    ASSERT_TRUE(runUntil([&] { return reveal->icons.size() == 1; }));
    EXPECT_TRUE(forge.forgeEffects().empty());
    EXPECT_EQ(heroesOf(kBrynn), before + 1);
    EXPECT_EQ(heroesOf(kCorwin), 1);
    EXPECT_EQ(p->countOf(100012), 1);
    EXPECT_EQ(p->countOf(kCorwin), 0);
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "20/10");
    EXPECT_EQ(ObtainHeroAnimation::current(), reveal);
    tapAt(20, 20);
    ASSERT_TRUE(runUntil([] { return !revealShows(); }));

    // Brynn's souls forge no second Brynn: nothing is taken and no effect plays.
    tap(*forge.btnok_Scale9Button);
    for (int i = 0; i < 48; ++i) frame();
    EXPECT_TRUE(forge.forgeEffects().empty());
    EXPECT_FALSE(revealShows());
    EXPECT_EQ(heroesOf(kBrynn), before + 1);
    EXPECT_EQ(p->countOf(kBrynn), 20);
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "20/10");
    popup->close();
    frame();
    EXPECT_FALSE(ObtainHeroAnimation::current());
}

// With the smithy closed the controller leaves forge replies to the forge view that asked: the bag's item
// popup tells a refusal and, on success, refreshes its counts and the bag ("45"); a forge from nowhere that
// answers gets no word. With the smithy open the controller answers, and only it.
TEST_F(ForgeServer, TheBagPopupAnswersItsForgeWhileTheSmithyIsClosed) {
    if (!fs::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    constexpr int kSword = 100012;  // its recipe: one plain sword, 5 iron, 2 silver, 2000 coins
    start();
    ASSERT_TRUE(registerToTown("bagforge@mail.com", "secret1"));
    devserver::Player* p = server->world().find("bagforge@mail.com");
    ASSERT_TRUE(p);
    const auto& tables = server->tables();
    auto giveMaterials = [&] {
        devserver::Rules::give(tables, *p, 100011, 1);
        devserver::Rules::give(tables, *p, 10001, 5);
        devserver::Rules::give(tables, *p, 10002, 2);
        game::net::GameSocket::instance()->sendData(game::net::data::c::CAllgoods{});
    };
    devserver::Rules::give(tables, *p, kSword, 1);
    giveMaterials();
    ASSERT_TRUE(runUntil([] { return owned(kSword) && owned(10002); }));
    auto bus = com::view::ViewDispatcher::instance();
    int answered = 0, replies = 0;
    auto a = bus->addEventListener("45", [&](engine::Event&) { ++answered; });
    auto b = bus->addEventListener("13012", [&](engine::Event&) { ++replies; });
    const auto packFull = com::langue::Langue::getLangue("packFulls");
    ASSERT_FALSE(packFull.empty());
    auto dialogs = com::dialog::DialogMgr::instance();
    auto openPopup = [&] {
        auto bagCopy = std::shared_ptr<game::data::Goods>(owned(kSword)->clone());
        bagCopy->isPack = true;
        auto popup = dialogs->open<EquipInfoDlg>(bagCopy);
        EXPECT_TRUE(popup && popup->view_forge);
        EXPECT_TRUE(runUntil([&] { return !popup->isViewTweening; }));
        return popup;
    };
    auto popup = openPopup();
    ASSERT_TRUE(popup && popup->view_forge);
    auto& forge = *popup->view_forge;
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "1/1");

    const int bagFull = static_cast<int>(
        std::count_if(p->items.begin(), p->items.end(), [](const auto& i) { return i.isEquip && !i.equip; }));
    p->bagequ = bagFull;
    tap(*forge.btnok_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return replies == 1; }));
    EXPECT_EQ(clienttest::rollTipText(), packFull);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "1/1");

    p->bagequ = bagFull + 1;
    tap(*forge.btnok_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return replies == 2; }));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(p->countOf(kSword), 2);
    EXPECT_EQ(forge.materialCell(0)->txt_name->text(), "0/1");

    // A refusal with no forge view on the stage and the smithy closed: nobody answers it.
    dialogs->closeAllDialog();
    ASSERT_TRUE(runUntil([] { return clienttest::rollTipText().empty(); }));
    giveMaterials();  // for the forge over the smithy below
    p->bagequ = 0;
    game::net::data::c::CForge request;
    request.ids.push_back(std::make_shared<game::net::data::vo::forgeIds>());
    request.ids.back()->id = kSword;
    game::net::GameSocket::instance()->sendData(request);
    ASSERT_TRUE(runUntil([&] { return replies == 3; }));
    EXPECT_EQ(clienttest::rollTipText(), "");

    // Over the smithy the controller answers once for both.
    ASSERT_TRUE(dialogs->openByName("BlacksmithDialog"));
    popup = openPopup();
    ASSERT_TRUE(popup && popup->view_forge);
    p->bagequ = 50;
    tap(*popup->view_forge->btnok_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return replies == 4; }));
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(p->countOf(kSword), 3);
    a.disconnect();
    b.disconnect();
}

}  // namespace
}  // namespace forgetest
