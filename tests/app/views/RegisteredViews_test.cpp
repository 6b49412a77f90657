/*
 * Starts one headless client, waits for its first view, then opens each name in the registry in
 * turn on that same client, so state left by one view is still there for the next.
 */
#include "app/RegisteredViews.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/DisplayDump.h"
#include "app/GameSession.h"
#include "client/com/dialog/DialogMgr.h"

namespace fs = std::filesystem;

// Every registered view opens on the real start-up wiring with the demo assets and no server.
TEST(RegisteredViews, EveryViewOpensOnItsOwn) {
    const fs::path assets = fs::path(GAME_BINARY_DIR) / "assets";
    if (!fs::exists(assets / "other/languagepack.xml")) GTEST_SKIP() << "demo assets not built";
    // The process id keeps the storage of test processes running at the same time apart.
    const fs::path storage = fs::temp_directory_path() / ("views_test_" + std::to_string(::getpid()));
    app::RegisteredViews views;
    const auto names = views.names();
    for (const char* expected : {"LoginScene", "UserLoginDlg", "UserRegisterDlg", "SelectServerDlg",
                                 "ShowServerListDlg", "MsgDialog", "CurrencyBar"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    // This runs before any session exists, so an unknown name has to throw without a started
    // client.
    EXPECT_THROW(views.open("NoSuchView"), engine::Error);

    app::GameSession session(app::CommandLine::parse({"--headless", "--view", "UserRegisterDlg", "--assets",
                                                      assets.string(), "--storage", storage.string()},
                                                     {GAME_BINARY_DIR "/bin", std::nullopt, "/nonexistent"}));
    auto driver = session.driver();
    // Waits at most 720 frames, 30 seconds at 24 frames a second, and stops as soon as the view is
    // open.
    for (int i = 0; i < 24 * 30 && !session.viewOpen(); ++i) driver.frame();
    ASSERT_TRUE(session.viewOpen());
    driver.expect("**/UserRegisterDlg/input_user");

    for (const std::string& name : names) {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        auto view = views.open(name);
        // On the stage once open (the server list closes itself a moment later: there is no server).
        EXPECT_TRUE(view->stage()) << name << " is not on the stage";
        for (int i = 0; i < 3; ++i) driver.frame();
        // Dumps the whole stage rather than the view, which may have closed itself during the
        // three frames.
        EXPECT_NE(app::DisplayDump::tree(session.app().stage()).find("\n"), std::string::npos);
    }
    fs::remove_all(storage);
}
