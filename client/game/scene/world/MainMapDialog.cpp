/*
 * Runs the shared map over the main-line rows, keeping the page left open when hide() finds that
 * it differs from the progress page.
 */
#include "client/game/scene/world/MainMapDialog.h"

#include "client/game/data/MainLineData.h"
#include "client/game/managers/GameMgr.h"

namespace game::scene::world {

void MainMapDialog::show() {
    lineDatas = data::MainLineData::mainList;
    currentPage = data::MainLineData::getPageById(managers::GameMgr::instance()->tollgateID, 0);
    if (!_isCache) index_ = currentPage;
    MapBase::show();
}

void MainMapDialog::hide() {
    _isCache = index_ != data::MainLineData::getPageById(managers::GameMgr::instance()->tollgateID, 0);
    MapBase::hide();
}

void MainMapDialog::changePage(const std::string& type) {
    // Only "up" is capped: with currentPage 3, page 3 refuses it silently, without the bounce the
    // base plays at its own ends.
    if (type == "up" && index_ >= currentPage) return;
    MapBase::changePage(type);
}

}  // namespace game::scene::world
