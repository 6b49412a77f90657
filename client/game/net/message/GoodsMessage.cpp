/*
 * Sends purchase requests and turns the server's replies into tips, sounds and updated player
 * state. A shop purchase holds buy_id from sending until its reply or a reconnection. Stamina
 * passes through a refusal check, a confirmation, a second check and only then the request. The
 * orb test drives itself: each reply to one of its requests starts the next step while isOpen is
 * set.
 */
#include "client/game/net/message/GoodsMessage.h"

#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/ShopData.h"
#include "client/game/data/VipData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CBuy_tired.h"
#include "client/game/net/data/c/CColiseumBuy.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CHeroPotion.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CShop.h"
#include "client/game/net/data/s/SBuy_tired.h"
#include "client/game/net/data/s/SColiseumBuy.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SShop.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/utils/DuzManager.h"
#include "client/sdk/DataEyeManger.h"
#include "engine/core/Log.h"

using game::managers::GameMgr;

namespace game::net::message {

namespace {

// Fills the first '*' only and returns a text without one unchanged. Texts with two placeholders
// are filled by calling it twice, left to right.
std::string replaceStar(std::string text, const std::string& value) {
    if (auto p = text.find('*'); p != std::string::npos) text.replace(p, 1, value);
    return text;
}

}  // namespace

// The price of the next purchase, since it is computed from the number already made. It changes as
// soon as buy_tired_count does.
std::int32_t GoodsMessage::tiredPrice() {
    return static_cast<std::int32_t>(game::utils::DuzManager::power_buy(buy_tired_count));
}

// While a purchase is pending, further calls are dropped without a tip, so that onShop can tell
// which offer its reply belongs to.
void GoodsMessage::onSendBuyItem(std::int32_t id) {
    if (buy_id != 0) return;
    data::c::CShop m;
    m.id = id;
    // Marked only when connected: without a connection no reply would come to release the guard.
    if (GameSocket::instance()->connected()) buy_id = id;
    sendMessage(m);
}

void GoodsMessage::onBuyTiredClick() {
    // A full bar or a day's allowance used up is told at once, before the price is asked about.
    if (tiredRefused(true)) return;
    const std::string text = replaceStar(getLangue("buyTired"), std::to_string(tiredPrice()));
    if (GameMessage::hooks.confirm)
        GameMessage::hooks.confirm(
            text, [] { confirmBuyTired(); }, [] {});
    else
        engine::log::warn("[GoodsMessage] no confirm dialog for the stamina offer");
}

// Example: with 3 purchases made and tired_buy at 3, next is 4 and exceeds the allowance. If
// getVipByTiredCount(4) gives 5 and the player's row id is 2, the tip names level 5 and count 4.
// With only 2 made, next is 3, which is still allowed.
bool GoodsMessage::tiredRefused(bool atTopLevelToo) {
    auto gm = GameMgr::instance();
    if (gm->tired >= game::data::ConfigData::instance()->tired_max) {
        addTips("TiredFull");
        return true;
    }
    const std::int32_t next = buy_tired_count + 1;
    const auto row = gm->vipData ? gm->vipData->baseVip : nullptr;
    // Without VIP data nothing is refused here and the decision is left to the server.
    if (!row || next <= row->tired_buy) return false;
    const std::int32_t level = game::data::VipData::getVipByTiredCount(next);
    if (row->id < level) {
        std::string text = replaceStar(getLangue("vip_tried_buy"), std::to_string(level));
        text = replaceStar(text, std::to_string(next));
        com::utils::RollTips::add(text);
        return true;
    }
    // No VIP level allows another purchase today: at the top that is the server's answer, told at once.
    if (!atTopLevelToo) return false;
    addTips("vip_max");
    return true;
}

// Checks again because the diamonds, the stamina and the purchase count may have changed while the
// dialog was open. Diamonds equal to the price are enough.
void GoodsMessage::confirmBuyTired() {
    if (tiredPrice() > GameMgr::instance()->diamond) {
        addTips("diamendNotEnough");
        return;
    }
    // With false, a player whom no higher level would help still sends the request; the server's
    // code 4 then gives the same vip_max tip.
    if (!tiredRefused(false)) onSendBuyTired();
}

// Changes no local state; stamina and count move only when onBuyTired gets a success.
void GoodsMessage::onSendBuyTired() {
    sendMessage(data::c::CBuy_tired{});
}

void GoodsMessage::onSendBuyPvpEquip(std::int32_t id) {
    data::c::CColiseumBuy m;
    m.id = id;
    sendMessage(m);
}

void GoodsMessage::onSendUseExp(std::int32_t heroId, std::int32_t itemId) {
    data::c::CHeroPotion m;
    m.id = heroId;
    m.mats = itemId;
    sendMessage(m);
}

// Takes one step: picks a target orb, then either feeds it one other orb or draws a new one. It
// sends straight through the socket, so no busy indicator appears.
void GoodsMessage::autoTest() {
    if (!isOpen) return;
    const auto orbs = game::data::WidgetData::getBySort(4, 2);
    // The target is kept between calls until it reaches level 5. The search runs from the back of
    // the list; if it finds nothing, the old level 5 target or null remains and the next check
    // ends the run.
    if (!curr_Goods || curr_Goods->level == 5) {
        for (auto it = orbs.rbegin(); it != orbs.rend(); ++it)
            if (*it && (*it)->quality > 3 && (*it)->level < 5) {
                curr_Goods = *it;
                break;
            }
    }
    if (!curr_Goods || curr_Goods->level >= 5) {
        engine::log::debug("[GoodsMessage.autoTest] no orb to raise");
        return;
    }
    std::shared_ptr<game::data::WidgetData> food;
    // The target is excluded by pointer, not by id. An orb of quality 4 and level 1 can serve as
    // target or as food, so this comparison keeps it from being fed to itself.
    for (auto it = orbs.rbegin(); it != orbs.rend(); ++it)
        if (*it && *it != curr_Goods && (*it)->quality <= 4 && (*it)->level == 1) {
            food = *it;
            break;
        }
    auto socket = GameSocket::instance();
    if (!food) {
        // The reply to this draw calls autoTest() again, which then looks for food anew.
        data::c::CGetMagicOrbs m;
        m.level = 1;
        socket->sendData(m);
        engine::log::debug("[GoodsMessage.autoTest] drawing an orb");
        return;
    }
    data::c::CJewelry m;
    m.id = curr_Goods->id;
    m.ids.push_back(food->id);
    socket->sendData(m);
    engine::log::debug("[GoodsMessage.autoTest] " + std::to_string(curr_Goods->id) + " " + curr_Goods->name +
                       " level " + std::to_string(curr_Goods->level) + " exp " +
                       std::to_string(curr_Goods->exp));
}

void GoodsMessage::addListenerHandler() {
    // A reconnection forgets the pending purchase; the purchase count stays as the server last said,
    // so the next offer is never priced below the server's price.
    addHandler(com::view::EventType::CONNNECT, [] { buy_id = 0; });
    on(&GoodsMessage::onShop);
    on(&GoodsMessage::onBuyTired);
    on(&GoodsMessage::onColiseumBuy);
    on(&GoodsMessage::onJewelry);
    // Mapped by command text alone, because the step needs nothing from the reply's content.
    addHandler(std::to_string(data::s::SGetMagicOrbs::CMD), [] { autoTest(); });
}

void GoodsMessage::onShop(data::s::SShop& m) {
    switch (m.code.value) {
        case 0: {
            // Reads buy_id, so it has to run before the reset at the end. When no offer is found
            // only the report is skipped; tip and sound still follow.
            if (auto offer = game::data::ShopData::hash.getValue(buy_id)) {
                // Converting NaN or infinity to int is undefined, so such a cost is reported as 0.
                // A fraction is cut off: 9.9 becomes 9.
                const int cost = std::isfinite(offer->cost) ? static_cast<int>(offer->cost) : 0;
                sdk::DataEyeManger::instance()->buyItem(offer->name, cost, offer->count);
            }
            addTips("buySuccess");
            com::sound::SoundManager::instance()->playSound("deal");
            break;
        }
        case 1:
            addTips("notEnoughCoin");
            break;
        case 2:
            addTips("diamendNotEnough");
            break;
        case 3:
            addTips("packFulls");
            break;
        default:
            addTips("codeError");
            break;
    }
    // Reached after every code, so a refused purchase does not block the next one.
    buy_id = 0;
}

void GoodsMessage::onBuyTired(data::s::SBuy_tired& m) {
    switch (m.code.value) {
        case 0: {
            // Taken before buy_tired_count is overwritten. If the count goes from 2 to 3, the
            // report must carry the price for 2, which is what the player was asked to pay.
            const int price = tiredPrice();
            GameMgr::instance()->tired = m.tired;
            buy_tired_count = m.num;
            sdk::DataEyeManger::instance()->buyItem("疲劳", price, 100, "疲劳");
            // Sent after both values are stored, so listeners that read them see the new state.
            dispatch(com::view::EventType::UPDATE_TIRED);
            addTips("buySuccess");
            break;
        }
        case 1:
            addTips("diamendNotEnough");
            break;
        case 2:
            addTips("TiredFull");
            break;
        case 4:
            addTips("vip_max");
            break;
        case 127:
            addTips("codeError");
            break;
        default:
            break;
    }
}

void GoodsMessage::onColiseumBuy(data::s::SColiseumBuy& m) {
    switch (m.code.value) {
        case 0:
            com::sound::SoundManager::instance()->playSound("deal");
            if (auto c = com::dialog::DialogMgr::classByName("ConvertPropsDlg"))
                com::dialog::DialogMgr::instance()->deleteDlg(c);
            addTips("convertSuccess");
            break;
        case 1:
            addTips("honorError");
            break;
        case 3:
            addTips("packFulls");
            break;
        default:
            break;
    }
}

// The reply is applied to curr_Goods without comparing ids, which relies on the test having one
// request under way at a time. Once the level reaches 5, the following autoTest() chooses another
// target.
void GoodsMessage::onJewelry(data::s::SJewelry& m) {
    if (!isOpen) return;
    if (curr_Goods) {
        curr_Goods->exp = m.exp;
        curr_Goods->level = m.level;
    }
    autoTest();
}

}  // namespace game::net::message
