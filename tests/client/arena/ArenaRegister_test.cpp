/*
 * Registers an arena name with the embedded server twice, first refused and then accepted, and
 * reads the player model after each request and each answer.
 */
#include <gtest/gtest.h>

#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/support/EditionRun.h"

namespace {

using game::managers::GameMgr;
using game::net::message::RoleInfomationMessage;

class ArenaRegister : public clienttest::EditionRun {};

// The player model takes the arena name and portrait only once the server has accepted them.
TEST_F(ArenaRegister, NameAndPortraitAreStoredOnlyAfterTheServerAccepts) {
    start();
    ASSERT_TRUE(registerToTown("arena@example.com", "secret77"));
    auto gm = GameMgr::instance();
    const int picture = gm->picture;
    // A robot's name is taken.
    RoleInfomationMessage::sendArenaRegister("Cinder 16", 5);
    // Sending alone stores nothing. The wait below ends once pendingArena is empty, which a
    // refusal brings about as well.
    EXPECT_EQ(gm->arenaname, "");
    ASSERT_TRUE(runUntil([&] { return !RoleInfomationMessage::pendingArena; }));
    EXPECT_EQ(gm->arenaname, "");
    EXPECT_EQ(gm->picture, picture);

    RoleInfomationMessage::sendArenaRegister("Ironclad", 5);
    EXPECT_EQ(gm->arenaname, "");
    auto dialogs = com::dialog::DialogMgr::instance();
    // The arena dialog opens after the acceptance, so its appearance tells that the model can be
    // read.
    ASSERT_TRUE(runUntil([&] { return dialogs->getDlg<game::view::arena::ArenaDialog>() != nullptr; }));
    EXPECT_EQ(gm->arenaname, "Ironclad");
    EXPECT_EQ(gm->picture, 5);
}

}  // namespace
