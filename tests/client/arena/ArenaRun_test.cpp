#include <gtest/gtest.h>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/arena/ArenaCreateNameDlg.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/embattle/EmBattleDlg.h"
#include "client/game/view/embattle/EmbattleFigthView.h"
#include "client/game/view/gameover/LostView.h"
#include "client/game/view/gameover/WinView.h"
#include "client/support/EditionRun.h"
#include "engine/ui/TextInput.h"

namespace {

using game::managers::GameMgr;
using game::net::message::RoleInfomationMessage;

class ArenaRun : public clienttest::EditionRun {};

// The player model takes the arena name and portrait only once the server has accepted them.
TEST_F(ArenaRun, NameAndPortraitAreStoredOnlyAfterTheServerAccepts) {
    start();
    ASSERT_TRUE(registerToTown("arena@example.com", "secret77"));
    auto gm = GameMgr::instance();
    const int picture = gm->picture;
    // A robot's name is taken.
    RoleInfomationMessage::sendArenaRegister("Cinder 16", 5);
    EXPECT_EQ(gm->arenaname, "");
    ASSERT_TRUE(runUntil([&] { return !RoleInfomationMessage::pendingArena; }));
    EXPECT_EQ(gm->arenaname, "");
    EXPECT_EQ(gm->picture, picture);

    RoleInfomationMessage::sendArenaRegister("Ironclad", 5);
    EXPECT_EQ(gm->arenaname, "");
    auto dialogs = com::dialog::DialogMgr::instance();
    ASSERT_TRUE(runUntil([&] { return dialogs->getDlg<game::view::arena::ArenaDialog>() != nullptr; }));
    EXPECT_EQ(gm->arenaname, "Ironclad");
    EXPECT_EQ(gm->picture, 5);
}

// An accepted challenge loads the battle scene with the rival's units and the formation; the record of the
// confirmed fight uses one fight, and the result dialog leads back to the arena.
TEST_F(ArenaRun, AnAcceptedFightPlaysInTheBattleSceneAndReturnsToTheArena) {
    using game::scene::BattleScene;
    start();
    ASSERT_TRUE(registerToTown("fighter@example.com", "secret77"));
    RoleInfomationMessage::sendArenaRegister("Ironclad", 5);
    auto dialogs = com::dialog::DialogMgr::instance();
    auto pvp = game::managers::ZRPvpInfoManager::instance();
    ASSERT_TRUE(runUntil([&] {
        return dialogs->getDlg<game::view::arena::ArenaDialog>() && pvp->myselfInfo && !pvp->rankList.empty();
    }));
    const int fights = pvp->pvpCount;
    ASSERT_GT(fights, 0);
    const auto rival = pvp->rankList.front();
    auto challenge = std::make_shared<game::net::data::c::CColiseumRivalFightInfo>();
    challenge->id = rival->id;
    challenge->type = 1;
    challenge->index = rival->pos;
    com::view::ViewRuntime::sendData(challenge);

    // The standing line-up goes in from the formation, as before a stage fight.
    using game::view::embattle::EmBattleDlg;
    ASSERT_TRUE(runUntil([&] { return scene<BattleScene>() && dialogs->getDlg<EmBattleDlg>(); }, 30));
    EXPECT_EQ(pvp->pvpCount, fights);
    for (int i = 0; i < 24; ++i) frame();
    tap(*dialogs->getDlg<EmBattleDlg>()->figthView->battle__Scale9Button);
    ASSERT_TRUE(runUntil([&] { return scene<BattleScene>() && scene<BattleScene>()->isReturnMsg; }, 30));
    EXPECT_FALSE(dialogs->getDlg<game::view::arena::ArenaDialog>());
    EXPECT_TRUE(game::common::ZRSession::isPvp);
    EXPECT_EQ(GameMgr::instance()->game_type, 2);
    EXPECT_EQ(pvp->enemy_info, rival);
    EXPECT_EQ(pvp->pvpCount, fights - 1);
    // The robot's three heroes, on the enemy side of its seats.
    auto units = game::manager::BattleHeroMgr::instance();
    for (int seat : {21, 25, 27}) EXPECT_TRUE(units->hash.getValue(seat)) << seat;

    ASSERT_TRUE(runUntil(
        [&] {
            return dialogs->getDlg<game::view::gameover::WinView>() ||
                   dialogs->getDlg<game::view::gameover::LostView>();
        },
        120));
    game::view::gameover::ResultView::returnBack();
    ASSERT_TRUE(runUntil([&] {
        return scene<game::view::city::CityFace>() && dialogs->getDlg<game::view::arena::ArenaDialog>();
    }));
}

// Once the prompt has gone, each return of the focus to the name field selects the whole name; before
// that the field is left as it is.
TEST_F(ArenaRun, TheNameIsSelectedWholeWhenTheFieldRegainsTheFocus) {
    start();
    ASSERT_TRUE(registerToTown("arenaname@example.com", "secret77"));
    auto dialogs = com::dialog::DialogMgr::instance();
    dialogs->open<game::view::arena::ArenaCreateNameDlg>(false);
    auto dlg = dialogs->getDlg<game::view::arena::ArenaCreateNameDlg>();
    ASSERT_TRUE(dlg);
    auto input = dlg->txt_input;
    input->setText("Ironclad");
    input->clearFocus();
    input->setFocus();
    EXPECT_EQ(input->selectedText(), "");

    dlg->btnRandom_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    ASSERT_FALSE(dlg->txt_inputBtn->visible());
    ASSERT_FALSE(input->text().empty());
    input->clearFocus();
    input->setFocus();
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(input->selectedText(), input->text());
}

}  // namespace
