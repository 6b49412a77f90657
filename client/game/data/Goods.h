#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class MainLineData;

// The item template, one per item type; tables "item" and "equip" fill the one map `goods`.
class Goods : public com::data::Data {
    COM_DATA_RECORD(Goods)
public:
    std::int32_t type = 0;
    std::string desc;
    std::int32_t tab = 0;
    std::int32_t sort = 0;
    std::int32_t seat = 0;
    std::int32_t quality = 0;
    std::int32_t level = 0;
    std::int32_t limitLevel = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t defend = 0;
    std::int32_t puncture = 0;
    std::int32_t hit = 0;
    std::int32_t dodge = 0;
    std::int32_t crit = 0;
    std::int32_t critPercentage = 0;
    std::int32_t anitCrit = 0;
    std::int32_t toughness = 0;
    std::string picture;
    std::int32_t Price = 0;
    std::string drop_location;
    std::int32_t enhance_limit = 0;
    double strenthenSuccessFactor = std::numeric_limits<double>::quiet_NaN();
    double strenthenCoinFactor = std::numeric_limits<double>::quiet_NaN();
    std::int32_t isGuide = 0;
    std::int32_t isPvp = 0;
    std::int32_t magicIndex = 0;
    std::int32_t control2 = 0;
    std::string boxProps;
    bool isPack = true;
    std::int32_t pile = 0;
    std::int32_t need_FusionCount = 0;
    bool isLookInfo = false;
    std::string avatar;
    std::int32_t exp = 0;
    std::int32_t state = 0;
    std::int32_t phase = 0;
    std::int32_t limitHero = 0;
    std::int32_t maxSocket = 0;
    std::int32_t ctl1 = 0;
    std::int32_t numberMax = 0;
    std::int32_t sellType = 0;
    std::uint32_t goodsNum = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<Goods>> goods;
    // Reader of "item" and "equip": both add to `goods` by type.
    static void init(const engine::ByteArray& bytes);

    // The experience potions (tab 2, sort 5), in map order.
    static std::vector<std::shared_ptr<Goods>> getExpList();
    // One entry per comma-separated part of drop_location: an arena marker ("0" or "-1" in `data`),
    // the stage point row of that id, or an empty entry when there is none.
    struct DropLocation {
        std::string data;
        std::shared_ptr<MainLineData> point;
    };
    std::vector<DropLocation> getDropLocationList() const;
    // Fighting power of the stats.
    std::uint32_t power() const;
    // The power formula over any record with the ten stats.
    template <class S>
    static std::uint32_t powerOf(const S& s) {
        double f = (static_cast<double>(s.crit) + s.dodge + s.critPercentage + s.hit + s.anitCrit + s.defend +
                    s.puncture + 2.0 * s.toughness + 10000.0) /
                   10000.0 * (static_cast<double>(s.hp) / 7.0 + s.attack);
        return powerFromReal(f);
    }
    static std::uint32_t powerFromReal(double f);
};

}  // namespace game::data
