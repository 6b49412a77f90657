/*
 * Runs the whole client headless against the embedded server and follows a player from launch
 * through server choice, registration or login to the town. Each test waits with runUntil, because
 * scene changes, server lists and replies arrive over several frames. The tests that need an
 * existing account first register one through registerToTown and then call logout() to return to
 * the login scene. Flags such as Config::isAutoLogin and SelectServerDlg::isInit are static and
 * steer later logins, so tests set them explicitly before relying on them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/Game.h"
#include "client/GameStartGoogle_En.h"
#include "client/Main.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/ShowServerListDlg.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpServerList.h"
#include "client/support/EditionRun.h"
#include "devserver/DevServer.h"
#include "engine/app/Application.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/TextInput.h"

using namespace shelltest;
using clienttest::demoBundle;
using game::common::Constants;

// The edition headless against the embedded stand-in server, from launch to the town.
class Road : public clienttest::EditionRun {
protected:
    // What a logout does to the start-up road: no automatic re-login, the socket and dialogs closed,
    // the login scene.
    void logout() {
        // Cleared before the socket closes, so the flag is already false when the connection ends.
        game::net::message::ConnectMessage::isAutoLogin = false;
        game::net::GameSocket::instance()->close(true);
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::scene::SceneMgr::instance()->changeScene<game::scene::LoginScene>();
    }
};

TEST_F(Road, LaunchThroughServerListRegistrationAndRetrieveAllToTheTown) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    start();
    using game::view::login::SelectServerDlg;
    // The dialog can exist before a server is chosen, so cur_server is part of the condition; the
    // lines below dereference it.
    ASSERT_TRUE(runUntil([&] {
        auto dlg = com::dialog::DialogMgr::instance()->getDlg<SelectServerDlg>();
        return scene<game::scene::LoginScene>() && dlg && dlg->cur_server;
    }));
    auto select = com::dialog::DialogMgr::instance()->getDlg<SelectServerDlg>();
    EXPECT_EQ(select->cur_server->name, "Demo");
    EXPECT_EQ(Constants::PORT, server->gamePort());
    // One second of frames lets the login scene settle before the picture is taken.
    for (int i = 0; i < 24; ++i) app->step(1.0 / 24);
    const auto shot = fs::path(GAME_BINARY_DIR) / "startup-login-scene.png";
    app->screenshot(shot.string());
    // Only rules out an empty or stub file; the picture's content is not compared.
    EXPECT_GT(fs::file_size(shot), 1000u);

    // The server list dialog shows the servers and hands a pick to the panel.
    using game::view::login::ShowServerListDlg;
    auto list = com::dialog::DialogMgr::instance()->open<ShowServerListDlg>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil(
        [&] { return list->list_server->dataProvider() && list->list_server->dataProvider()->size() == 1; }));
    // Nobody has logged in yet, so the list of recent servers is empty.
    EXPECT_EQ(list->list_login->dataProvider()->size(), 0u);
    // Selecting a row is the pick itself: it closes the dialog and hands the server over without a
    // confirm button.
    list->list_server->setSelectedIndex(0);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<ShowServerListDlg>());
    EXPECT_EQ(select->cur_server->sid, 1);

    // Automatic login without a stored account stays armed.
    game::common::Config::isAutoLogin = true;
    // Cleared so that the check after autoLogin() can tell whether the call used up its one
    // chance. With no stored account it must not.
    game::view::login::SelectServerDlg::isInit = false;
    select->autoLogin();
    EXPECT_FALSE(game::view::login::SelectServerDlg::isInit);
    // Off again, so that the rest of the road is driven by hand.
    game::common::Config::isAutoLogin = false;

    select->onRegisterButton();
    using game::view::login::UserRegisterDlg;
    // The dialog opens only after some frames, and by then the socket is connected, as checked
    // below.
    ASSERT_TRUE(
        runUntil([&] { return com::dialog::DialogMgr::instance()->getDlg<UserRegisterDlg>() != nullptr; }));
    auto reg = com::dialog::DialogMgr::instance()->getDlg<UserRegisterDlg>();
    EXPECT_TRUE(game::net::GameSocket::instance()->connected());
    // Typed with capitals on purpose; the name is expected in lower case once in town.
    reg->input_user->setText("Player@Mail.com");
    reg->input_pwd1->setText("secret1");
    reg->input_pwd2->setText("secret1");
    EXPECT_TRUE(reg->canRegister);
    reg->submit();

    ASSERT_TRUE(runUntil([&] { return scene<game::view::city::CityFace>() != nullptr; }));
    EXPECT_EQ(Constants::username, "player@mail.com");
    EXPECT_TRUE(game::net::message::ConnectMessage::isAutoLogin);
    EXPECT_TRUE(com::dialog::DialogMgr::instance()->openList().empty());
    EXPECT_EQ(scene<game::view::city::CityFace>()->name(), "CityFace");
    EXPECT_EQ(game::managers::HeroDataMgr::instance()->hash.size(), 1u);
    // The recent servers are stored as bare ids: one entry, the sid 1 picked above.
    const engine::Value stored = game::utils::LocalShareManager::getInstance()->get("server_list_data");
    ASSERT_TRUE(stored.isArray());
    ASSERT_EQ(stored.asArray().dense.size(), 1u);
    EXPECT_EQ(stored.asArray().dense[0].asInt(), 1);
}

TEST_F(Road, AutomaticLoginWithTheStoredAccountActsOncePerProcess) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    start();
    using game::view::login::SelectServerDlg;
    using game::view::login::UserLoginDlg;
    // Another test in the same process may have left this true, which would block the automatic
    // login.
    SelectServerDlg::isInit = false;
    ASSERT_TRUE(runUntil([&] { return scene<game::scene::LoginScene>() != nullptr; }));
    ASSERT_TRUE(registerToTown("auto@mail.com", "Secret99"));
    const engine::Value saved = game::utils::LocalShareManager::getInstance()->get("user_data");
    ASSERT_TRUE(saved.isString());
    // Name and password are stored as one string joined by a colon, with the password already
    // lowered from "Secret99".
    EXPECT_EQ(saved.asString(), "auto@mail.com:secret99");

    // Switched on only after the account exists, so the logout that follows is the first chance to
    // use it.
    game::common::Config::isAutoLogin = true;
    logout();
    // No button is pressed here, so reaching the town proves that the stored account was used.
    ASSERT_TRUE(runUntil([&] { return scene<game::view::city::CityFace>() != nullptr; }));
    EXPECT_TRUE(SelectServerDlg::isInit);
    EXPECT_FALSE(UserLoginDlg::isAutoLogin);
    EXPECT_EQ(Constants::password, "secret99");

    // isInit is still true from the first automatic login, so this return to the login scene must
    // wait for the player.
    logout();
    auto mgr = com::dialog::DialogMgr::instance();
    ASSERT_TRUE(runUntil(
        [&] { return mgr->getDlg<SelectServerDlg>() && mgr->getDlg<SelectServerDlg>()->cur_server; }));
    // Two seconds of frames give an unwanted second login time to show itself; checking at once
    // would prove nothing.
    for (int i = 0; i < 48; ++i) app->step(1.0 / 24);
    EXPECT_TRUE(scene<game::scene::LoginScene>());
    EXPECT_FALSE(mgr->getDlg<UserLoginDlg>());
    game::common::Config::isAutoLogin = false;
    SelectServerDlg::isInit = false;
}

TEST_F(Road, LoginDialogShowsAWrongPasswordAndLogsInWithCapitalsLowered) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    start();
    using game::view::login::SelectServerDlg;
    using game::view::login::UserLoginDlg;
    ASSERT_TRUE(runUntil([&] { return scene<game::scene::LoginScene>() != nullptr; }));
    ASSERT_TRUE(registerToTown("hall@mail.com", "secret77"));
    logout();
    auto mgr = com::dialog::DialogMgr::instance();
    ASSERT_TRUE(runUntil(
        [&] { return mgr->getDlg<SelectServerDlg>() && mgr->getDlg<SelectServerDlg>()->cur_server; }));
    mgr->getDlg<SelectServerDlg>()->onLoginButton();
    ASSERT_TRUE(runUntil([&] { return mgr->getDlg<UserLoginDlg>() != nullptr; }));
    auto dlg = mgr->getDlg<UserLoginDlg>();
    // Both fields are prefilled from the account stored by the registration above.
    EXPECT_EQ(dlg->userInput->text(), "hall@mail.com");
    EXPECT_EQ(dlg->psw1Input->text(), "secret77");
    EXPECT_TRUE(dlg->psw1Input->displayAsPassword());

    // The first tap on a prefilled field empties it; a field emptied by hand gets the connection layer's
    // tip, and nothing is sent.
    const auto text = [](const char* key) { return com::langue::Langue::getLangue(key); };
    // A tip object can outlive its display, so one without a parent counts as not shown and gives
    // an empty string.
    const auto tipShown = [] {
        auto t = com::utils::RollTips::tips();
        return t && t->parent() ? t->textField()->text() : std::string();
    };
    // Kept to show further down that the two refused logins leave the dialog's own status line
    // unchanged.
    const std::string status = dlg->userTipTxt->text();
    dlg->userInput->setFocus();
    EXPECT_EQ(dlg->userInput->text(), "");
    dlg->login();
    EXPECT_EQ(tipShown(), text("userPwdNotNull"));
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
    dlg->userInput->setText("hall@mail.com");
    dlg->psw1Input->setFocus();
    EXPECT_EQ(dlg->psw1Input->text(), "");
    dlg->login();
    EXPECT_EQ(tipShown(), text("userPwdNotNull"));
    EXPECT_EQ(dlg->userTipTxt->text(), status);

    dlg->psw1Input->setText("wrong1");
    dlg->login();
    // A wrong password is reported twice with different texts: pswUserError in the dialog and
    // pwdError in the rolling tip.
    ASSERT_TRUE(runUntil([&] { return dlg->userTipTxt->text() == text("pswUserError"); }));
    // The connection layer's tip is a text of the pack, not the raw key.
    auto tip = com::utils::RollTips::tips();
    ASSERT_TRUE(tip && tip->parent());
    EXPECT_EQ(tip->textField()->text(), text("pwdError"));
    // Guards the comparison above, which would also hold if both sides were empty.
    EXPECT_NE(text("pwdError"), "");
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
    EXPECT_TRUE(scene<game::scene::LoginScene>());

    // The account was registered in lower case, so this login succeeds only if both name and
    // password are lowered: "SECRET77" must become "secret77".
    dlg->userInput->setText("Hall@Mail.COM");
    dlg->psw1Input->setText("SECRET77");
    dlg->login();
    ASSERT_TRUE(runUntil([&] { return scene<game::view::city::CityFace>() != nullptr; }));
    EXPECT_EQ(Constants::username, "hall@mail.com");
}
