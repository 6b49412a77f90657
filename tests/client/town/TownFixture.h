/*
 * Runs the complete client without a window against an in-process server and brings it to the town
 * scene, where the town tests begin. A test calls toTown() first, since town() has a scene to find
 * only after registration. From there it steps time with frames() and reads the outcome from the
 * scene, the last tip or a screenshot.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/Game.h"
#include "client/GameStartGoogle_En.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpServerList.h"
#include "client/support/EditionRun.h"
#include "devserver/DevServer.h"
#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace towntest {

namespace fs = std::filesystem;
using clienttest::demoBundle;

// The edition headless against the embedded stand-in server, registered and played on to the town.
class Town : public clienttest::EditionRun {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Launch, registration of a new account and retrieve-all, up to the town.
    bool toTown(const std::string& account = "town@mail.com") {
        start();
        // The default account name is also the key by which tests find the player in the server's
        // world, so the two must agree.
        return registerToTown(account, "secret1");
    }
    std::shared_ptr<game::view::city::CityFace> town() { return scene<game::view::city::CityFace>(); }
    static std::string tipText() { return clienttest::rollTipText(); }
    void shot(const std::string& file) {
        const auto path = fs::path(GAME_BINARY_DIR) / file;
        app->screenshot(path.string());
        // file_size throws when nothing was written, so a missing picture fails the test just as
        // one of 1000 bytes or fewer does.
        EXPECT_GT(fs::file_size(path), 1000u) << file;
    }
};

}  // namespace towntest
