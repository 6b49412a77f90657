#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/Goods.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// An offer of the item shop (table "shop"), by offer id; the columns of the shop win over those of the
// template.
class ShopData : public Goods {
    COM_DATA_RECORD(ShopData)
public:
    std::int32_t count = 0;
    double cost = std::numeric_limits<double>::quiet_NaN();
    std::int32_t buyType = 0;
    std::int32_t shopType = 0;
    std::int32_t count1 = 0;
    std::int32_t price2 = 0;
    std::string texture;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<ShopData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // Diamonds for one purchase: the rounded-up product of count and cost.
    std::int32_t offerPrice() const { return static_cast<std::int32_t>(std::ceil(count * cost)); }
    static std::vector<std::shared_ptr<ShopData>> getShopVector(std::int32_t type = 1);
    static std::shared_ptr<ShopData> getShopDataByGoodsId(std::int32_t type);
};

}  // namespace game::data
