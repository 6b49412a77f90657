#pragma once
#include <cstdint>
#include <memory>

#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/Message.h"

namespace game::data {
class WidgetData;
}
namespace game::net::data::s {
struct SShop;
struct SBuy_tired;
struct SColiseumBuy;
struct SJewelry;
}  // namespace game::net::data::s

namespace game::net::message {

// Purchases: shop offers, stamina (with confirmation and the VIP allowance), honour exchange and
// experience items; and the developer's automatic orb test.
class GoodsMessage : public Message {
public:
    inline static std::int32_t buy_id = 0;
    inline static const com::singleton::AccountState buy_id_account{"GoodsMessage.buy_id", buy_id};
    inline static std::int32_t buy_tired_count = 0;
    inline static const com::singleton::AccountState buy_tired_count_account{"GoodsMessage.buy_tired_count",
                                                                             buy_tired_count};
    inline static bool isOpen = false;
    inline static const com::singleton::AccountState isOpen_account{"GoodsMessage.isOpen", isOpen};
    inline static std::shared_ptr<game::data::WidgetData> curr_Goods;
    inline static const com::singleton::AccountState curr_Goods_account{"GoodsMessage.curr_Goods",
                                                                        curr_Goods};

    static void onSendBuyItem(std::int32_t id);
    static void onBuyTiredClick();
    // The OK step of the stamina offer (also reached without the dialog in tests and tools).
    static void confirmBuyTired();
    static void onSendBuyTired();
    static void onSendBuyPvpEquip(std::int32_t id);
    static void onSendUseExp(std::int32_t heroId, std::int32_t itemId);
    static void autoTest();
    static std::int32_t tiredPrice();
    // Tips and returns true when the stamina cannot be bought now: a full bar, or the day's purchases
    // used up (`atTopLevelToo`: also when no VIP level would allow one more).
    static bool tiredRefused(bool atTopLevelToo);

    void addListenerHandler() override;

private:
    void onShop(data::s::SShop& m);
    void onBuyTired(data::s::SBuy_tired& m);
    void onColiseumBuy(data::s::SColiseumBuy& m);
    void onJewelry(data::s::SJewelry& m);
};

}  // namespace game::net::message
