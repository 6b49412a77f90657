#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class Goods;
class HeroData;

// A VIP level (table "vip"): `list` holds the rows by level; also the player's VIP record.
class VipData : public com::data::Data {
    COM_DATA_RECORD(VipData)
public:
    std::int32_t diamond = 0;
    std::int32_t free = 0;
    std::int32_t chat = 0;
    std::int32_t fast = 0;
    std::int32_t speed_values = 0;
    std::int32_t tired_buy = 0;
    std::int32_t jingji_buy = 0;
    std::int32_t fb_buy = 0;
    std::int32_t reward = 0;
    std::int32_t dayPrize = 0;
    std::shared_ptr<VipData> baseVip;  // on the player's record: the table row of the level

    // One reward: a copy of an item row with `pile` set, or a copy of a hero row with `quality` set.
    struct Reward {
        std::shared_ptr<Goods> item;
        std::shared_ptr<HeroData> hero;
    };
    using RewardList = std::vector<Reward>;
    static inline std::vector<std::shared_ptr<VipData>> list;
    static inline std::vector<RewardList> list_dayReward;
    static inline std::vector<RewardList> list_reward;
    struct MonthCard {
        std::int32_t first, today;
    };
    static inline MonthCard month_card{};

    static void init(const engine::ByteArray& bytes);
    static void initDayReward(const engine::ByteArray& bytes);
    static void initReward(const engine::ByteArray& bytes);
    static void initMonthCard(const engine::ByteArray& bytes);
    // "a&b" of "type,count" parts, a hero part as "5,type|quality"; throws for an unknown item or hero.
    static RewardList parseReward(const std::string& cell);
    // Each entry as its name and "x" and its pile (an item) or "x 1" (a hero), joined by ",";
    // `langue` gives "NOTENCHANTING" for no list.
    static std::string getRewardName(const RewardList* rewards,
                                     const std::function<std::string(std::string_view)>& langue);

    static std::int32_t getVipByTiredCount(std::int32_t count);
    static std::int32_t getVipByJingjiCount(std::int32_t count);
    std::shared_ptr<VipData> getNextVipBySpeed() const;
};

}  // namespace game::data
