#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/Message.h"

namespace game::data {
class HeroData;
class WidgetData;
}  // namespace game::data
namespace game::net::data::s {
struct SSetEquip;
struct SForge;
struct SStrengthenCD;
struct SStrengthen;
struct SPurge;
struct SHeroStar;
struct SEmbed;
struct SUnembed;
struct SHeroTab;
struct SHeroDismissal;
struct SOversellItem;
}  // namespace game::net::data::s

namespace game::net::message {

// The hero hall and the smithy: equipping, forging, strengthening, gems, quality, stars, dismissal,
// hero slots and selling.
class EquipMessage : public Message {
public:
    // One seat change of the pending equip request.
    struct SeatChange {
        std::int32_t heroID = 0;
        int seat = 0;
        std::int32_t equipID = 0;
    };

    // The data of event "48".
    struct StrengthenResult {
        bool isSuccess = false;
        int time = 0;
    };

    inline static std::shared_ptr<game::data::HeroData> curr_hero;
    inline static const com::singleton::AccountState curr_hero_account{"EquipMessage.curr_hero", curr_hero};
    inline static std::shared_ptr<game::data::WidgetData> sell_widget;
    inline static const com::singleton::AccountState sell_widget_account{"EquipMessage.sell_widget",
                                                                         sell_widget};
    inline static std::array<std::optional<SeatChange>, 6> autoEquipList{};  // by seat 1 to 5
    inline static const com::singleton::AccountState autoEquipList_account{"EquipMessage.autoEquipList",
                                                                           autoEquipList};

    // Items of the cool-down requests written, oldest first; every 13006 reply takes one.
    inline static std::deque<std::int32_t> strengthenCDList;
    inline static const com::singleton::AccountState strengthenCDList_account{"EquipMessage.strengthenCDList",
                                                                              strengthenCDList};

    static void sendReplaceEquip(int seat, const std::shared_ptr<game::data::HeroData>& hero,
                                 std::int32_t equipId);
    static void sendAutoEquip(const std::shared_ptr<game::data::HeroData>& hero,
                              const std::vector<std::shared_ptr<game::data::WidgetData>>& seatItems);
    static void sendForgeGoods(std::int32_t id);
    // Entry `index` of a forge reply made its item: a success entry of a reply that refused nothing.
    static bool isForged(const data::s::SForge& reply, std::size_t index);
    // Whether the smithy shows: only then does this controller answer a forge reply.
    static bool smithyShows();
    // The answer to a forge reply: per entry its sound or "FORGE_FAIL" tip and event "45", then the code's
    // tip.
    static void answerForge(const data::s::SForge& reply);
    static void sendStrengthenCD(std::int32_t equipId);
    static void sendInputGem(std::int32_t equipId, std::int32_t gemId);
    static void sendUnGem(std::int32_t equipId, std::int32_t gemId);
    static void sendJinjieMessage(const std::shared_ptr<game::data::HeroData>& hero);
    static void sendStarMessage(const std::shared_ptr<game::data::HeroData>& hero);
    static void sendDissolutionMessage(const std::shared_ptr<game::data::HeroData>& hero);
    static void sendDBuyHeroGridMessage();
    static void sendSellGoods(const std::shared_ptr<game::data::WidgetData>& item);

    void addListenerHandler() override;

private:
    static void clearEquipRequest();
    void onSetEquip(data::s::SSetEquip& m);
    void onForge(data::s::SForge& m);
    void onStrengthenCD(data::s::SStrengthenCD& m);
    void onStrengthen(data::s::SStrengthen& m);
    void onPurge(data::s::SPurge& m);
    void onStar(data::s::SHeroStar& m);
    void onEmbed(data::s::SEmbed& m);
    void onUnembed(data::s::SUnembed& m);
    void onHeroTab(data::s::SHeroTab& m);
    void onDismissal(data::s::SHeroDismissal& m);
    void onSell(data::s::SOversellItem& m);
};

}  // namespace game::net::message
