/*
 * Loads the experience rows by level and expands a row's item cell, groups of item id and count,
 * through Goods::goods, which must be filled before either expansion runs. An unknown level gives
 * an empty result there but an exception in get.
 */
#include "client/game/data/ExpData.h"

#include "client/game/data/Goods.h"
#include "engine/core/Error.h"

namespace game::data {

COM_DATA_FIELDS(ExpData, com::data::Data, exp, exp_sum, item)

void ExpData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<ExpData>(bytes, hash, "id");
}

std::string ExpData::getExpGoodsBylevel(std::int32_t level) {
    std::string out;
    auto row = hash.getValue(level);
    if (!row) return out;
    // Items missing from Goods are skipped, and each one kept adds its own leading comma: {5,20}
    // with item 5 named Gem gives ",Gemx20".
    for (const auto& g : TableCells::pairList(row->item))
        if (auto tpl = Goods::goods.getValue(TableCells::at(g, 0)))
            out += "," + tpl->name + "x" + std::to_string(TableCells::at(g, 1));
    return out;
}

std::vector<ExpData::GoodsEntry> ExpData::getGoodsList(std::int32_t level) {
    std::vector<GoodsEntry> out;
    auto row = hash.getValue(level);
    if (!row) return out;
    // An unknown item keeps its place with null data, so callers must check it; a group without a
    // count gets an empty num.
    for (const auto& g : TableCells::pairList(row->item))
        out.push_back({Goods::goods.getValue(TableCells::at(g, 0)), g.size() > 1 ? g[1] : std::string()});
    return out;
}

std::shared_ptr<ExpData> ExpData::get(std::int32_t level) {
    auto row = hash.getValue(level);
    if (!row) throw engine::Error("experience table has no row for level " + std::to_string(level));
    return row;
}

}  // namespace game::data
