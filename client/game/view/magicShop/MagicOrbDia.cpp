/*
 * Runs a two-tab dialog in which a tab counts as chosen only once its unlock check passes. open
 * picks the starting tab, the base class switches panels and reports it as SELECTTAB, and
 * onSelectTab then either accepts the switch and refreshes the panel or goes back. curPage_ holds
 * the last accepted tab, which can differ from the one the base class has just selected.
 */
#include "client/game/view/magicShop/MagicOrbDia.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/luckyStar/LuckyDlg.h"
#include "client/game/view/luckyStar/LuckyRankDlg.h"
#include "client/game/view/luckyStar/StarData.h"
#include "client/game/view/magicShop/view/MagicObrGetView.h"
#include "client/game/view/magicShop/view/MagicSwallowView.h"
#include "client/game/view/shop/ShopDlg.h"

namespace game::view::magicShop {

using dispark::DisparkControl;

void MagicOrbDia::install() {
    using com::dialog::DialogMgr;
    DialogMgr::registerDialog<MagicOrbDia>("MagicOrbDia");
    DialogMgr::registerDialog<shop::ShopDlg>("ShopDlg");
    DialogMgr::registerDialog<luckyStar::LuckyDlg>("LuckyDlg");
    DialogMgr::registerDialog<luckyStar::LuckyRankDlg>("LuckyRankDlg");
    // Registered here too, so that the wheel's record is dropped on a player reset even if the
    // wheel was never opened.
    luckyStar::StarData::followLogin();
}

std::vector<engine::Ptr<engine::DisplayObject>> MagicOrbDia::listTabButton() {
    return {tab_1, tab_2};
}

std::vector<com::dialog::TabDialog::TabReference> MagicOrbDia::listTabReference() {
    return {TabReference::of<view::MagicObrGetView>(), TabReference::of<view::MagicSwallowView>()};
}

void MagicOrbDia::init() {
    _closeButton = btn_close;
    const auto texts = com::langue::Langue::getLans("magicEquipSynthesis");
    // The captions are entries 0 and 2 of the list; a list too short for one leaves that caption
    // empty.
    tab_1->setText(!texts.empty() ? texts[0] : std::string());
    tab_2->setText(texts.size() > 2 ? texts[2] : std::string());
    DisparkControl::dicDisplay["magic_table_1"] = tab_1;
    DisparkControl::dicDisplay["magic_table_2"] = tab_2;
    auto dispark = DisparkControl::instance();
    dispark->addDisparkHandler(14);
    dispark->addDisparkHandler(18);
}

void MagicOrbDia::addListenerHandler() {
    TabDialog::addListenerHandler();
    addContextListener("SELECTTAB", delegate(&MagicOrbDia::onSelectTab));
}

void MagicOrbDia::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                       const Callback& okFunction, const Callback& cancelFunction) {
    // The start tab has to be set before the base class opens. A parameter that is not an int, or
    // is neither 0 nor 1, leaves defaultSelect as it was.
    if (const auto* tab = std::any_cast<int>(&parameter); tab && (*tab == FOUSE || *tab == TUSHI))
        defaultSelect = *tab;
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void MagicOrbDia::onSelectTab(engine::Event& event) {
    const auto* index = std::any_cast<int>(&event.data());
    if (!index || refusing_) return;
    // Tab 0 is checked under unlock id 14 and tab 1 under 18, the same ids init registers.
    const int id = *index == 0 ? 14 : 18;
    auto dispark = DisparkControl::instance();
    if (!dispark->isOpenHandler(id)) {
        // Back to the last accepted tab; a refused first tab stays shown rather than asking again.
        if (curPage_ != *index) {
            // The flag makes a SELECTTAB raised by this select return at once. With tab 0 accepted
            // and tab 1 refused, id 18 fails, select(0) goes back and curPage_ stays 0.
            refusing_ = true;
            select(curPage_);
            refusing_ = false;
        }
        return;
    }
    curPage_ = *index;
    dispark->removeDisparkHandler(id);
    if (*index == 0) {
        // The cast skips the refresh when the current panel is missing or of another type.
        if (auto p = std::dynamic_pointer_cast<view::MagicObrGetView>(currentPanel())) p->updata();
    } else if (auto p = std::dynamic_pointer_cast<view::MagicSwallowView>(currentPanel())) {
        p->updata();
    }
}

}  // namespace game::view::magicShop
