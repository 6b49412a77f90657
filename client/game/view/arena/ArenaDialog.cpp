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
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::ZRPvpInfoManager;
using viewBase::LayoutKit;

ArenaDialog::ArenaDialog() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(LayoutKit::scale9("ui_pvp_biaotilan", 20, 14, WIDTH - 40, 56));
    addChild(LayoutKit::image("ui_juedouchang_taitou_wenzi", 40, 20));
    addChild(LayoutKit::image("ui_rongyuzhi_01_tubiao", 620, 24));
    txtfigthNum = LayoutKit::text(660, 26, 160, 32, 24, 0xffffff);
    addChild(txtfigthNum);
    registerField("txtfigthNum", txtfigthNum);
    auto close = std::make_shared<engine::Button>(LayoutKit::texture("ui_guanbi_anniu"));
    close->setPosition(WIDTH - 70, 10);
    btn_close = close;
    addChild(btn_close);
    registerField("btn_close", btn_close);
    std::vector<engine::Ptr<com::components::TabButton>*> tabs{&tab_1, &tab_2, &tab_3, &tab_4};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto t = std::make_shared<com::components::TabButton>(LayoutKit::texture("ui_pvp_yeqian_01"),
                                                              LayoutKit::texture("ui_pvp_yeqian_02"));
        t->setPosition(24, 90 + 108 * static_cast<float>(i));
        addChild(t);
        registerField("tab_" + std::to_string(i + 1), t);
        *tabs[i] = t;
    }
}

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

std::vector<com::dialog::TabDialog::TabReference> ArenaDialog::listTabReference() {
    return {TabReference::of<RankView>(), TabReference::of<ReportView>(), TabReference::of<ConvertView>(),
            TabReference::of<RuleView>()};
}

void ArenaDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                       const Callback& okFunction, const Callback& cancelFunction) {
    int tab = 0;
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
    // The ranking's honour shows here; the player's own honour follows the honour pushes only.
    const auto m = ZRPvpInfoManager::instance();
    txtfigthNum->setText(std::to_string(m->hornor));
    _hornor = m->hornor;
}

void ArenaDialog::onRanks(const std::vector<std::any>&) {
    com::utils::ShowLoader::remove();
    drawHead();
}

void ArenaDialog::onHonor(const std::vector<std::any>&) {
    const auto m = ZRPvpInfoManager::instance();
    m->hornor = managers::GameMgr::instance()->honor;
    txtfigthNum->setText(std::to_string(m->hornor));
}

void ArenaDialog::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_RANKS_LIST, {this, &ArenaDialog::onRanks});
    ZRFunctionManager::removeFunction(ZRGlobalDef::PVP_REFRHES_HONOR, {this, &ArenaDialog::onHonor});
    TabDialog::dispose();
}

}  // namespace game::view::arena
