#include "client/game/view/vip/ChargeRender.h"

#include <sstream>

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/game/common/Config.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/sdk/AccountManager.h"
#include "engine/core/Log.h"
#include "engine/display/Scale9Image.h"

namespace game::view::vip {

using viewBase::WidgetLayout;

ChargeRender::ChargeRender() {
    setSize(WIDTH, HEIGHT);
    view = WidgetLayout::button("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT);
    view->setName("view");
    addChild(view);
    auto parts = std::make_shared<engine::Sprite>();
    parts->setTouchable(false);
    parts->addChild(WidgetLayout::image("ui_daojukuangdi", 10, 6, 96, 96));
    container = WidgetLayout::image("ui_daojukuangdi", 14, 10, 88, 88);
    parts->addChild(container);
    parts->addChild(WidgetLayout::image("ui_daojukuang01", 10, 6, 96, 96));
    auto plate = WidgetLayout::scale9("ui_dicengying02_jiemian", 114, 14, 160, 44);
    plate->setAlpha(0.5f);
    parts->addChild(plate);
    dValue = WidgetLayout::text(114, 16, 160, 40, 25, 0xFFFFFF, engine::HAlign::Center);
    parts->addChild(dValue);
    cost = WidgetLayout::text(114, 62, 160, 36, 22, 0xFFE680, engine::HAlign::Center);
    parts->addChild(cost);
    addChild(parts);
    view->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) {
        if (diamondData) buy(*diamondData);
    });
}

std::string ChargeRender::priceText(const game::data::DiamondShopData& d) {
    if (utils::DeviceType::isIOS()) {
        std::ostringstream price;
        price << d.price;
        return d.priceLocale + " " + price.str();
    }
    if (common::Config::device == "a_korva21" || common::Config::device == "a_korva22")
        return std::to_string(d.rmb) + " " + com::langue::Langue::getLangue("rmb");
    return d.usd;
}

void ChargeRender::buy(const game::data::DiamondShopData& d) {
    try {
        sdk::AccountManager::pay(std::to_string(d.shopid), d.idNume, d.rmb, 1, d.diamond);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("[VipDlg] the purchase did not start: ") + e.what());
        com::utils::RollTips::addLangue("buying");
    }
}

void ChargeRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::DiamondShopData>>(&data());
    if (!row || !*row) return;
    diamondData = *row;
    dValue->setFontSize(common::Config::Device_Lan == "en" ? 25 : 34);
    dValue->setText(diamondData->name);
    cost->setText(priceText(*diamondData));
    container->setTexture(viewBase::LayoutKit::texture(diamondData->picture));
}

}  // namespace game::view::vip
