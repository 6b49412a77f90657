#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/DigitGroups.h"
#include "client/game/data/Goods.h"
#include "client/game/data/TableCells.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// A forge recipe (table "forge"), by the item type it makes; laid over that item template.
class ForgeData : public Goods {
    COM_DATA_RECORD(ForgeData)
public:
    std::int32_t price = 0;
    std::int32_t moneyTyep = 0;
    std::int32_t maxSort = 0;
    std::int32_t successRate = 0;
    std::int32_t material1 = 0;
    std::int32_t material2 = 0;
    std::int32_t material3 = 0;
    std::int32_t material4 = 0;
    std::int32_t material5 = 0;
    std::int32_t material6 = 0;
    std::int32_t magicNumber = 0;
    std::int32_t miniSort = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ForgeData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    DigitGroups materials;  // pairs of item type and count

    // Every recipe in ascending type.
    static inline std::vector<std::shared_ptr<ForgeData>> foreVect;

    // The materials of the first four groups, built on first call and kept.
    const std::vector<std::shared_ptr<Goods>>& getForgeList();
    static std::vector<std::shared_ptr<ForgeData>> getGoodsListBySort(std::int32_t sort);
    // 1 when the player owns an item of the recipe's type, else 0.
    std::int32_t isGet() const;
    // Every built material owned in its needed count; stores the owned counts into `pile`.
    bool isCanForge();
    void unEquip() {}

private:
    std::vector<std::shared_ptr<Goods>> forgeList_;
    bool forgeListBuilt_ = false;
};

}  // namespace game::data
