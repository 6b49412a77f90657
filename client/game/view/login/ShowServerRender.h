#pragma once
#include "client/game/view/viewBase/ShowServerRenderBase.h"

namespace game::view::login {

// One server of the server list dialog: its name and the mark of its status.
class ShowServerRender : public viewBase::ShowServerRenderBase {
protected:
    void onDataChanged() override;
};

}  // namespace game::view::login
