#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/game/view/viewBase/SelectServerDlgBase.h"
#include "client/sdk/ServerInfoData.h"

namespace game::view::login {

// The server-selection panel at the bottom of the login scene: the chosen server, the server list on a
// touch of its row, and the login and register buttons, which run the version check, connect to the
// server and open the account dialog.
class SelectServerDlg : public viewBase::SelectServerDlgBase {
public:
    using Server = std::shared_ptr<sdk::ServerInfoData>;
    static constexpr const char* SELECTED_SERVER = "11";
    static constexpr const char* AUTO_LOGIN = "3";
    static constexpr int MAX_RECENT = 3;

    // Automatic login has run in this process.
    inline static bool isInit = false;
    // The local store's damage notice has been shown in this process.
    inline static bool damageTold = false;

    // The recent servers from the stored ids ("7,3" or a list of numbers): the servers of the list with
    // those ids, in order, without repeats.
    static std::vector<Server> buildRecent(const std::vector<int>& ids);
    // The stored ids under "server_list_data".
    static std::vector<int> storedIds();
    // The first recent server, else the highest-id server whose status is neither 3 nor 5, else none.
    static Server defaultServer();
    // Puts the server first in the recent list (no repeat) and cuts it to three.
    static void pushRecent(const Server& server);

    Server cur_server;
    bool isLogin = true;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void selectServer(const Server& server);
    void onLoginButton();
    void onRegisterButton();
    // The automatic-login attempt.
    void autoLogin();
    // iOS after the register button: the platform account, else saved device credentials, else the
    // registration dialog.
    static void platformLogin();

private:
    void onListResult(engine::Event& e);
    void onListFail(engine::Event& e);
    void onSelected(engine::Event& e);
    void onAutoLogin(engine::Event& e);
    void onLoginTriggered(engine::Event& e);
    void onRegisterTriggered(engine::Event& e);
    void onServerTouch(engine::Event& e);
    void validate();
    void connectFor(bool login);
    // Shows the local store's damage notice once, the automatic login after it; false when none.
    bool tellDamage();
};

}  // namespace game::view::login
