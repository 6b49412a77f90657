/*
 * Feeds the dungeon rows to the shared map before its show() builds the pages, and opens on the
 * progress page unless hide() last saw the player leave on a different one.
 */
#include "client/game/scene/world/FBMapDialog.h"

#include "client/game/data/MainLineData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/dispark/DisparkControl.h"

namespace game::scene::world {

void FBMapDialog::show() {
    lineDatas = data::MainLineData::fbList;
    currentPage = data::MainLineData::getPageById(managers::GameMgr::instance()->tollgateID, 1);
    view::dispark::DisparkControl::instance()->removeDisparkHandler(8);
    if (!_isCache) index_ = currentPage;
    MapBase::show();
}

void FBMapDialog::hide() {
    _isCache = index_ != data::MainLineData::getPageById(managers::GameMgr::instance()->tollgateID, 1);
    MapBase::hide();
}

}  // namespace game::scene::world
