/*
 * Builds an offer on top of its goods template and stores it by id; both lookups then walk the
 * whole map.
 */
#include "client/game/data/ShopData.h"

#include <cmath>
#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(ShopData, Goods, count, cost, buyType, shopType, count1, price2, texture)

void ShopData::init(const engine::ByteArray& bytes) {
    auto memory = com::data::Data::rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<ShopData>();
        // The template is copied before the row's own cells, as the reverse order would let it
        // overwrite them.
        if (auto tpl = Goods::goods.getValue(obj.get("type").toInt())) row->copy(*tpl);
        obj.assign(*row);
        hash.put(row->id, row);
    });
}

std::vector<std::shared_ptr<ShopData>> ShopData::getShopVector(std::int32_t type) {
    std::vector<std::shared_ptr<ShopData>> out;
    for (const auto& [k, r] : hash)
        if (r->buyType == type) out.push_back(r);
    return out;
}

// Of several offers for the same goods, the one the walk meets first is returned; null for none.
std::shared_ptr<ShopData> ShopData::getShopDataByGoodsId(std::int32_t type) {
    for (const auto& [k, r] : hash)
        if (r->type == type) return r;
    return nullptr;
}

}  // namespace game::data
