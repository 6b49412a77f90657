/*
 * Runs the tabbed arena window and carries the player's honour between its holders. Opening picks
 * the first tab and registers two callbacks, which dispose takes off again. A ranking refresh
 * pushes the PvP manager's honour into the head, the static value and the game manager. An honour
 * notice goes the other way, from the game manager to the PvP manager and the head.
 */
#include "client/game/view/arena/ArenaDialog.h"

#include "client/com/components/TabButton.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/view/arena/ConvertView.h"
#include "client/game/view/arena/RankView.h"
#include "client/game/view/arena/ReportView.h"
#include "client/game/view/arena/RuleView.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;

ArenaDialog::ArenaDialog() = default;

ArenaDialog::~ArenaDialog() = default;

void ArenaDialog::init() {
    _closeButton = btn_close;
    const auto labels = com::langue::Langue::getLans("arenaMenuText");
    std::vector<engine::Ptr<com::components::TabButton>> tabs{tab_1, tab_2, tab_3, tab_4};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->setText(i < labels.size() ? labels[i] : std::string());
        tabs[i]->setFontSize(28);
    }
}

std::vector<engine::Ptr<engine::DisplayObject>> ArenaDialog::listTabButton() {
    return {tab_1, tab_2, tab_3, tab_4};
}

// Same order as listTabButton, so an index names one button and its view; defaultSelect counts in
// this order too, 3 being the rules.
std::vector<com::dialog::TabDialog::TabReference> ArenaDialog::listTabReference() {
    return {TabReference::of<RankView>(), TabReference::of<ReportView>(), TabReference::of<ConvertView>(),
            TabReference::of<RuleView>()};
}

void ArenaDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                       const Callback& okFunction, const Callback& cancelFunction) {
    int tab = 0;
    // The pointer form of any_cast yields null for an absent or non-int parameter, which leaves
    // tab 0. A 2 opens the exchange, while 7 or -1 falls back to the ranking.
    if (const int* n = std::any_cast<int>(&parameter)) tab = *n;
    defaultSelect = tab >= 1 && tab <= 3 ? tab : 0;
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &ArenaDialog::onRanks});
    ZRFunctionManager::registerFunction(ZRGlobalDef::PVP_REFRHES_HONOR, {this, &ArenaDialog::onHonor});
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
}

void ArenaDialog::show() {
    setToCenter();
    drawHead();
}

void ArenaDialog::drawHead() {
    // The ranking's honour is the player's honour from here on.
    const auto m = ZRPvpInfoManager::instance();
    txtfigthNum->setText(std::to_string(m->hornor));
    _hornor = m->hornor;
    managers::GameMgr::instance()->honor = m->hornor;
}

void ArenaDialog::onRanks(const std::vector<std::any>&) {
    com::utils::ShowLoader::remove();
    drawHead();
}

void ArenaDialog::onHonor(const std::vector<std::any>&) {
    const auto m = ZRPvpInfoManager::instance();
    // The static _hornor is not touched here: it keeps the value of the last drawHead and can
    // differ from the figure now shown.
    m->hornor = managers::GameMgr::instance()->honor;
    txtfigthNum->setText(std::to_string(m->hornor));
}

void ArenaDialog::dispose() {
    // The entries hold a bare this, so they must go before the dialog does; each pair has to match
    // the one registered in open.
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &ArenaDialog::onRanks});
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_REFRHES_HONOR, {this, &ArenaDialog::onHonor});
    TabDialog::dispose();
}

}  // namespace game::view::arena
