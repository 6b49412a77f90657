#pragma once
#include "client/game/view/viewBase/ShowServerListDlgBase.h"

namespace game::view::login {

// The server list: the recent servers and every server (highest id first); a pick fires "11" with the
// server and closes the dialog.
class ShowServerListDlg : public viewBase::ShowServerListDlgBase {
public:
    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onListResult(engine::Event& e);
    void onListFail(engine::Event& e);
    void onPick(engine::Event& e);
};

}  // namespace game::view::login
