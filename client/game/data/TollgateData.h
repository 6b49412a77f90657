#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "client/game/data/DigitGroups.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/TableCells.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class Goods;

// One stage (table "tollgate"), by id.
class TollgateData : public com::data::Data {
    COM_DATA_RECORD(TollgateData)
public:
    std::int32_t tired = 0;
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    std::int32_t power = 0;
    std::int32_t type = 0;
    std::string produce;
    std::int32_t nightmare = 0;
    std::int32_t nightmare_star = 0;
    std::int32_t strength = 100;  // the enemies' fighting strength, percent of their monster rows

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<TollgateData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    DigitGroups monsters;   // pairs of monster type and cell 1 to 9
    DigitGroups consume;    // the first pair is the entry item and count
    DigitGroups help_hero;  // pairs of monster type and grid position 1 to 9

    bool isFb() const { return id >= 1000 && id <= 2000; }
    bool isNightMare() const { return id >= 20000 && id <= 30000; }
    std::string tollgateName() const;
    std::shared_ptr<TollgateData> nightmareData() const { return hash.getValue(nightmare); }
    // The reward id of `produce`: the number after its last "," up to the next "}"; 0 for none.
    std::int32_t rewardId() const;
    // The reward list `produce` refers to, or null.
    const std::vector<std::shared_ptr<Goods>>* rewardList() const;
    // A copy of the first consume pair's item with `pile` its count; null when none.
    std::shared_ptr<Goods> castNightmareGoods() const;
    // The help heroes as battle copies of their monster rows, built on first use and kept.
    const std::vector<std::shared_ptr<HeroData>>& helpHeroList();
    // Clears the nightmare stars of every stage (logout).
    static void reset();

private:
    std::vector<std::shared_ptr<HeroData>> helpHeroes_;
    bool helpHeroesBuilt_ = false;
};

}  // namespace game::data
