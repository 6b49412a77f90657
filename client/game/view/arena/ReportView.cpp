/*
 * Asks the server for the player's fight reports each time the tab is shown and lists them when
 * the answer is announced. The reports do not travel in the callback's arguments: onReports reads
 * them from the shared manager. init has to run first, because it registers the callback that also
 * takes the loader down.
 */
#include "client/game/view/arena/ReportView.h"

#include "client/com/utils/ShowLoader.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/c/CColiseumReport.h"
#include "client/game/net/data/vo/ColiseumReportList.h"
#include "client/game/view/arena/ReportItemView.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;

void ReportView::init() {
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.paddingTop = 5;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_hero->setLayout(layout);
    list_hero->setItemSize(ReportItemView::WIDTH, ReportItemView::HEIGHT);
    list_hero->setItemRendererFactory([] { return std::make_shared<ReportItemView>(); });
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    // The same key, object and method are given to removeFunction in dispose, so the registration
    // ends with the view.
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_REVENGES_LIST, {this, &ReportView::onReports});
}

void ReportView::show() {
    sendMessage(std::make_shared<net::data::c::CColiseumReport>());
    com::utils::ShowLoader::add();
}

void ReportView::onReports(const std::vector<std::any>&) {
    // Pairs with the loader added in show. The list then gets a new collection, which replaces the
    // rows of the previous answer.
    com::utils::ShowLoader::remove();
    list_hero->setDataProvider(engine::ListCollection::of(ZRPvpInfoManager::instance()->fightInfos));
}

void ReportView::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_REVENGES_LIST, {this, &ReportView::onReports});
    View::dispose();
}

}  // namespace game::view::arena
