/*
 * Fills one counter of the top bar and reacts to taps on it, with the numeric type deciding
 * everything. eventOf picks the bus event to follow, valueText builds the text from the current
 * player state, and onTap opens the matching dialog or purchase. init shows the value once and
 * then subscribes; each later event makes onUpdate read the value afresh, so the event itself
 * carries nothing that is used.
 */
#include "client/game/view/component/CommGoodsView.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/utils/StringUtil.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Res.h"
#include "client/game/data/ConfigData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/view/component/ZRFastBuyComponent.h"

namespace game::view::component {

using com::view::EventType;

namespace {
// Coins and diamonds share one event, so a change of either refreshes both counters. A null result
// means there is nothing to follow, and init then adds no listener.
const char* eventOf(int type) {
    switch (type) {
        case 0:
            return EventType::UPDATE_POWER;
        case 1:
        case 2:
            return EventType::UPDATE_MONEY;
        case 7:
            return EventType::UPDATE_TIRED;
        default:
            return nullptr;
    }
}
}  // namespace

std::string CommGoodsView::valueText(int type) {
    auto player = managers::GameMgr::instance();
    switch (type) {
        case 0:
            return std::to_string(managers::HeroDataMgr::instance()->getPower());
        case 1:
            return com::utils::StringUtil::changePrice(player->coin);
        case 2:
            return com::utils::StringUtil::changePrice(player->diamond);
        // Stamina is the one value shown against its limit: 45 with a tired_max of 120 reads
        // "45/120".
        case 7:
            return std::to_string(player->tired) + "/" +
                   std::to_string(game::data::ConfigData::instance()->tired_max);
        default:
            return "";
    }
}

void CommGoodsView::init() {
    auto contents = btn_bg->contents();
    contents->addChild(txt);
    contents->addChild(icon_type);
    contents->addChild(addGoods);
    if (auto icon = common::Res::instance()->getCommTexture(type_)) icon_type->setTexture(icon);
    addEventListener(engine::Event::TRIGGERED, this, &CommGoodsView::onTap);
    // The first text is set here because the bus listener only runs on a later event.
    txt->setText(valueText(type_));
    if (const char* id = eventOf(type_)) addContextListener(id, delegate(&CommGoodsView::onUpdate));
}

void CommGoodsView::onUpdate(engine::Event&) {
    txt->setText(valueText(type_));
}

// Types 0 and 2 stop the city animation before opening their dialog and pass `play` along as the
// callback that starts it again. Keep the two together, or the city stays still.
void CommGoodsView::onTap(engine::Event&) {
    auto dialogs = com::dialog::DialogMgr::instance();
    const auto play = [](const std::any&) {
        manager::ZRFunctionManager::executeFunction("play_city_animatable");
    };
    switch (type_) {
        case 0:
            manager::ZRFunctionManager::executeFunction("stop_city_animatable");
            dialogs->openByName("HeroDialog", {}, {}, play);
            break;
        case 1:
            dialogs->isVisibleDialogs(true);
            // The constant travels as the dialog parameter, which ZRFastBuyComponent::show reads
            // back as an int to choose its offers.
            dialogs->open<ZRFastBuyComponent>(ZRFastBuyComponent::FAST_BUY_MONEY);
            break;
        case 2:
            manager::ZRFunctionManager::executeFunction("stop_city_animatable");
            dialogs->openByName("VipDlg", 1, {}, play);
            break;
        case 7:
            dialogs->isVisibleDialogs(true);
            net::message::GoodsMessage::onBuyTiredClick();
            break;
        default:
            break;
    }
}

}  // namespace game::view::component
