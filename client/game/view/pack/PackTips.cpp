#include "client/game/view/pack/PackTips.h"

namespace game::view::pack {

PackTips::PackTips() {
    enableTween = false;
}

void PackTips::onOKButtonClick(engine::Event&) {
    auto hold = shared_from_this();
    onOk.dispatch();
    if (!isDisposed()) close();
}

void PackTips::dispose() {
    onOk.removeAll();
    ResignDlg::dispose();
}

}  // namespace game::view::pack
