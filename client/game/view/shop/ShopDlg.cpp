#include "client/game/view/shop/ShopDlg.h"

#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/shop/ShopItemRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::shop {

using com::langue::Langue;

std::int32_t ShopDlg::price(const game::data::ShopData& row) {
    const double total = std::ceil(static_cast<double>(row.count) * row.cost);
    // A row without a usable price is never affordable.
    if (!std::isfinite(total) || total > INT32_MAX) return INT32_MAX;
    return static_cast<std::int32_t>(total);
}

std::vector<std::shared_ptr<game::data::ShopData>> ShopDlg::rowsOf(int index) {
    std::vector<std::shared_ptr<game::data::ShopData>> out;
    for (const auto& row : game::data::ShopData::getShopVector(1)) {
        if (!row) continue;
        if (index == 0 || (index == 2 && row->shopType == 3) || (index != 2 && row->shopType == index))
            out.push_back(row);
    }
    return out;
}

std::vector<engine::Ptr<engine::DisplayObject>> ShopDlg::listTabButton() {
    tab_1->setText(Langue::getLangue("shop_all"));
    tab_2->setText(Langue::getLangue("STRENTHEN_STONE"));
    tab_3->setText(Langue::getLangue("OTHERS"));
    return {tab_1, tab_2, tab_3};
}

void ShopDlg::init() {
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paddingTop = 5;
    layout.paging = engine::Paging::Horizontal;
    list_shop->setLayout(layout);
    list_shop->setHorizontalScrollPolicy(engine::ScrollPolicy::On);
    list_shop->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_shop->setItemRendererFactory([] { return std::make_shared<ShopItemRender>(); });
    changeScale9Button->setText(Langue::getLangue("shop_Recharge"));
    _closeButton = btn_close;
}

void ShopDlg::addListenerHandler() {
    ShopDialogBase::addListenerHandler();
    addViewListener(changeScale9Button, engine::Event::TRIGGERED, delegate(&ShopDlg::onRecharge));
    addContextListener("SELECTTAB", delegate(&ShopDlg::onSelectTab));
    addViewListener(list_shop, engine::Event::CHANGE, delegate(&ShopDlg::onChange));
}

void ShopDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                   const Callback& okFunction, const Callback& cancelFunction) {
    ShopDialogBase::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void ShopDlg::close() {
    dispark::DisparkControl::instance()->removeDisparkHandler(11);
    ShopDialogBase::close();
}

void ShopDlg::onSelectTab(engine::Event& event) {
    const auto* index = std::any_cast<int>(&event.data());
    if (!index) return;
    auto collection = std::make_shared<engine::ListCollection>();
    for (const auto& row : rowsOf(*index)) collection->addItem(row);
    list_shop->setDataProvider(collection);
}

void ShopDlg::onRecharge(engine::Event&) {
    city::TownScreens::open("VipDlg", false, 1);
}

void ShopDlg::onChange(engine::Event&) {
    const auto item = list_shop->selectedItem();
    const auto* row = std::any_cast<std::shared_ptr<game::data::ShopData>>(&item);
    if (!row || !*row) return;
    if (!canBuy(managers::GameMgr::instance()->diamond, **row)) {
        com::utils::RollTips::add(Langue::getLangue("diamendNotEnough"));
        list_shop->setSelectedIndex(-1);
        return;
    }
    net::message::GoodsMessage::onSendBuyItem((*row)->id);
    list_shop->setSelectedIndex(-1);
}

}  // namespace game::view::shop
