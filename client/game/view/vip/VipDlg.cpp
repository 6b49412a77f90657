/*
 * Drives a dialog with two pages in one place, the diamond products and the VIP benefits, under a
 * strip with the player's progress. init() sets up the product list and draws the strip, open()
 * picks the first page, and the look button swaps pages. An UPDATE_VIP event redraws the strip
 * from the record held by GameMgr, while the figures themselves come from VipProgress.
 */
#include "client/game/view/vip/VipDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Config.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/data/VipData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/view/vip/ChargeRender.h"
#include "client/game/view/vip/VipInfoView.h"
#include "client/game/view/vip/VipProgress.h"
#include "engine/ui/ListCollection.h"

namespace game::view::vip {

using com::langue::Langue;

void VipDlg::init() {
    setName("VipDlg");
    _closeButton = btn_close;
    const auto recharge = Langue::getLans("VIP_add_recharge");
    // The language entry is a list of variants: "ft" takes the second, other languages the first.
    // A list too short for the index gives an empty text.
    const std::size_t part = common::Config::Device_Lan == "ft" ? 1 : 0;
    text_addRecharge->setText(part < recharge.size() ? recharge[part] : std::string());
    text_Canbecome->setText(getLangue("VIP_Can_become"));
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledColumns;
    layout.paging = engine::Paging::Horizontal;
    layout.useSquareTiles = false;
    layout.setGap(utils::DeviceType::isIOS() ? 10 : 6);
    list_charge->setLayout(layout);
    list_charge->setItemSize(ChargeRender::WIDTH, ChargeRender::HEIGHT);
    list_charge->setItemRendererFactory([] { return std::make_shared<ChargeRender>(); });
    list_charge->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_charge->setSelectable(false);
    list_charge->setDataProvider(engine::ListCollection::of(game::data::DiamondShopData::list));
    updateVip();
}

void VipDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                  const Callback& okDuz, const Callback& cancelDuz) {
    // Only an int holding 0 opens the benefits. An empty parameter, CHARGE or a 0 of another type,
    // such as long, leads to the products.
    const int* asInt = std::any_cast<int>(&parameter);
    showProducts(!(asInt && *asInt == VIP));
    VipDlgBase::open(layer, parameter, okDuz, cancelDuz);
    setToCenter();
}

void VipDlg::addListenerHandler() {
    VipDlgBase::addListenerHandler();
    addViewListener(btn_look_Scale9Button, engine::Event::TRIGGERED, delegate(&VipDlg::onLook));
    addContextListener(com::view::EventType::UPDATE_VIP, delegate(&VipDlg::onVip));
}

// Keeps exactly one page visible. The list's visibility is itself the state that showsProducts()
// reads, so change pages only through here. The button names the page it leads to, not the current
// one.
void VipDlg::showProducts(bool products) {
    list_charge->setVisible(products);
    vipInfo->setVisible(!products);
    btn_look_Scale9Button->setText(getLangue(products ? "look_vip" : "look_charge"));
}

void VipDlg::onLook(engine::Event&) {
    showProducts(!showsProducts());
}

void VipDlg::onVip(engine::Event&) {
    updateVip();
}

void VipDlg::updateVip() {
    auto record = managers::GameMgr::instance()->vipData;
    // Without a record the strip keeps what it showed before.
    if (!record) return;
    const auto p = VipProgress::of(*record, game::data::VipData::list, TRACK_WIDTH);
    txt_currlv->setText(p.currLevel);
    txt_nextlv->setText(p.nextLevel);
    diamand->setText(p.missing);
    exp_curr_txt->setText(p.barText);
    // A zero fill, as at the top level, hides the bar instead of giving it a width of 0.
    exp_curr->setVisible(p.fillWidth > 0);
    if (p.fillWidth > 0) exp_curr->setWidth(p.fillWidth);
}

}  // namespace game::view::vip
