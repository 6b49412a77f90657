#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace game::data {
class Goods;
class StrengthenData;
}  // namespace game::data

namespace game::view::blacksmith {

// The numbers the strengthen tab previews, from the demo tables: success rate of the chosen stones,
// the next step's row and coin cost, and the cool-down line with its diamond price.
class StrengthenRule {
public:
    StrengthenRule() = delete;

    // Stone item types by slot, 0 for an empty slot.
    using Stones = std::array<std::int32_t, 3>;

    // Rate in percent (0 to 100) of one attempt on the item's next level with these stones.
    static int successRate(const data::Goods& item, const Stones& stones);
    // The step to the next level; none at the item's limit. Below the limit a missing row throws
    // engine::Error naming the sort and level.
    static std::shared_ptr<data::StrengthenData> nextStep(const data::Goods& item);
    static int coinCost(const data::Goods& item, const data::StrengthenData& step);
    // "m:s" without leading zeros, "00:00" when nothing is left.
    static std::string coolDownText(int seconds);
    static int diamondPrice(double perMinute, int seconds);
};

}  // namespace game::view::blacksmith
