/*
 * Turns the item popup into a purchase prompt: show takes the offer from the dialog parameter,
 * keeps its item type and puts the price on the OK button, and the handler later sends a buy
 * request for that type.
 */
#include "client/game/view/arena/ConvertPropsDlg.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/view/arena/ConvertEntry.h"

namespace game::view::arena {

void ConvertPropsDlg::init() {
    EquipInfoDlg::init();
    setName("ConvertPropsDlg");
}

void ConvertPropsDlg::show() {
    setToCenter();
    const auto* e = std::any_cast<ConvertEntry>(&_parameter);
    if (!e || !e->widget) return;
    type_ = e->widget->type;
    view_goodsInfo->setData(lookOnly(*e->widget));
    view_goodsInfo->btnSwallow_Scale9Button->setVisible(false);
    view_goodsInfo->btnok_Scale9Button->setVisible(true);
    // Menu word and price are joined without a separator; a list of fewer than three words leaves
    // the bare price.
    const auto menu = com::langue::Langue::getLans("arenaMenuText");
    view_goodsInfo->btnok_Scale9Button->setText((menu.size() > 2 ? menu[2] : std::string()) +
                                                std::to_string(e->price));
}

// The request carries the type alone, not the price. Zero means that no offer has been taken over
// yet, so nothing is sent.
void ConvertPropsDlg::onChangeForgeViewHandler() {
    if (type_ != 0) net::message::GoodsMessage::onSendBuyPvpEquip(type_);
}

}  // namespace game::view::arena
