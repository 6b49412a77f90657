/*
 * Shows one diamond product on a tile and starts its purchase on a tap. onDataChanged() stores the
 * list's item in diamondData and draws it; the tap listener hands that same item to buy(), which
 * passes it to the account manager.
 */
#include "client/game/view/vip/ChargeRender.h"

#include <sstream>

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/game/common/Config.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/sdk/AccountManager.h"
#include "engine/core/Log.h"

namespace game::view::vip {

ChargeRender::ChargeRender() {
    // Reads diamondData at the time of the tap, so a tile given another product buys the new one.
    // Before the first item arrives a tap does nothing.
    view->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) {
        if (diamondData) buy(*diamondData);
    });
}

std::string ChargeRender::priceText(const game::data::DiamondShopData& d) {
    if (utils::DeviceType::isIOS()) {
        std::ostringstream price;
        // A stream writes a floating-point price in short form, 4.99, where std::to_string would
        // give 4.990000.
        price << d.price;
        return d.priceLocale + " " + price.str();
    }
    if (common::Config::device == "a_korva21" || common::Config::device == "a_korva22")
        return std::to_string(d.rmb) + " " + com::langue::Langue::getLangue("rmb");
    return d.usd;
}

void ChargeRender::buy(const game::data::DiamondShopData& d) {
    // Catches only what pay() throws while it is being called; a normal return says nothing here
    // about the outcome of the purchase.
    try {
        sdk::AccountManager::pay(std::to_string(d.shopid), d.idNume, d.rmb, 1, d.diamond);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("[VipDlg] the purchase did not start: ") + e.what());
        com::utils::RollTips::addLangue("buying");
    }
}

void ChargeRender::onDataChanged() {
    // The pointer form of any_cast gives null for another type instead of throwing; then, as for
    // an empty pointer, the tile stays as it was.
    const auto* row = std::any_cast<std::shared_ptr<game::data::DiamondShopData>>(&data());
    if (!row || !*row) return;
    diamondData = *row;
    view->dValue->setFontSize(common::Config::Device_Lan == "en" ? 25 : 34);
    view->dValue->setText(diamondData->name);
    view->cost->setText(priceText(*diamondData));
    view->container->setTexture(viewBase::LayoutKit::texture(diamondData->picture));
}

}  // namespace game::view::vip
