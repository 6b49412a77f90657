#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/managers/ZRDataInfoManager.h"

namespace game::net::data::s {
struct SColiseumRankInfo;
struct SColiseumRivalFightInfo;
struct SColiseumChance;
struct SGetColiseumPoses;
}  // namespace game::net::data::s
namespace game::net::data::vo {
struct ColiseumRankInfo;
struct ColiseumReportList;
}  // namespace game::net::data::vo

namespace game::managers {

// The arena state of the logged-in player between screens: the only observer of the arena replies,
// which it stores and hands to the arena screens through the arena callback keys.
class ZRPvpInfoManager : public ZRDataInfoManager {
public:
    using RankRow = std::shared_ptr<net::data::vo::ColiseumRankInfo>;
    using ReportRow = std::shared_ptr<net::data::vo::ColiseumReportList>;

    // Four masks over the nine cells (index 0..8 = cell 1..9), five cells set in each.
    static constexpr std::array<std::array<int, 9>, 4> EMBATTLE{{{0, 1, 0, 1, 1, 1, 0, 1, 0},
                                                                 {1, 0, 1, 1, 1, 1, 0, 0, 0},
                                                                 {1, 1, 0, 1, 1, 0, 0, 1, 0},
                                                                 {0, 0, 0, 1, 1, 1, 1, 0, 1}}};

    // The holder's manager, else one of its own (a client started without the holder).
    static std::shared_ptr<ZRPvpInfoManager> instance();
    // Lets the holder create this manager at start-up.
    static void install();

    std::vector<RankRow> rankList;
    RankRow myselfInfo;
    std::int32_t rank = 0, pvpLv = 0, pvpCount = 0, buyCount = 0, hornor = 0;
    std::vector<ReportRow> fightInfos;
    std::shared_ptr<net::data::s::SGetColiseumPoses> onbattle;
    RankRow enemy_info;

    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    void clears() override;

    void refreshRankList();
    // Takes the first row of that role out of rankList; none when there is none.
    RankRow getRankInfo(std::int32_t roleId);
    RankRow getRankInfoById(std::int32_t id) const;

    // Diamonds of fight purchase number b, counted from 0.
    static std::int32_t price(std::int32_t b);
    // The VIP level a player needs for purchase number b + 1, or nothing when the player's own VIP row
    // (its level and jingji_buy) allows it.
    static std::optional<std::int32_t> vipNeeded(std::int32_t b, std::int32_t vipLevel,
                                                 std::int32_t jingjiBuy);
    // The offer to buy fights: the VIP tip, or the confirm whose OK sends the purchase.
    void buyOffer();

    // One arena fight used (the battle scene, when an arena battle's record arrives); never below 0.
    void lowerCount();

private:
    void onRankInfo(const std::shared_ptr<net::data::s::SColiseumRankInfo>& m);
    void onFight(const std::shared_ptr<net::data::s::SColiseumRivalFightInfo>& m);
    void onChance(const std::shared_ptr<net::data::s::SColiseumChance>& m);
};

}  // namespace game::managers
