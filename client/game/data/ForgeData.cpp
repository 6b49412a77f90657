/*
 * Builds the forge recipes from their table and the item templates, then answers what a recipe
 * needs and whether the player can make it. Loading looks each recipe up in `Goods::goods`, so the
 * item tables have to be read first. Material lists are built per recipe on demand, and
 * `isCanForge` refreshes their owned counts from `WidgetData`.
 */
#include "client/game/data/ForgeData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"
#include "client/game/data/WidgetData.h"

namespace game::data {

COM_DATA_FIELDS(ForgeData, Goods, price, moneyTyep, maxSort, successRate, material1, material2, material3,
                material4, material5, material6, magicNumber, miniSort)

void ForgeData::init(const engine::ByteArray& bytes) {
    std::string scratch;
    auto memory = com::data::Data::rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"materials"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<ForgeData>();
        obj.assign(*row);
        row->materials = DigitGroups::parse(obj.textOf("materials", scratch));
        // The id is the map key, so it is kept aside and put back after the template is copied
        // over the row.
        std::int32_t ownId = row->id;
        if (auto tpl = Goods::goods.getValue(ownId)) row->copy(*tpl);
        row->id = ownId;
        hash.put(row->id, row);
    });
    foreVect = hash.values();
    std::stable_sort(foreVect.begin(), foreVect.end(),
                     [](const auto& a, const auto& b) { return a->type < b->type; });
}

const std::vector<std::shared_ptr<Goods>>& ForgeData::getForgeList() {
    if (!forgeListBuilt_) {
        // Set before the loop, so a recipe that yields no materials is not rebuilt on each call
        // either.
        forgeListBuilt_ = true;
        for (std::size_t i = 0; i < materials.size() && i < 4; ++i) {
            auto tpl = Goods::goods.getValue(TableCells::at(materials[i], 0));
            if (!tpl) continue;
            // A clone, because the needed and owned counts written to it belong to this recipe and
            // must not reach the shared template.
            auto m = tpl->cloneAs<Goods>();
            m->need_FusionCount = TableCells::at(materials[i], 1);
            m->isLookInfo = true;
            m->isPack = false;
            forgeList_.push_back(m);
        }
    }
    return forgeList_;
}

std::vector<std::shared_ptr<ForgeData>> ForgeData::getGoodsListBySort(std::int32_t sort) {
    std::vector<std::shared_ptr<ForgeData>> out;
    for (const auto& [k, r] : hash)
        if (r->maxSort == sort) out.push_back(r);
    return out;
}

std::int32_t ForgeData::isGet() const {
    return WidgetData::getWidgetByType(id) ? 1 : 0;
}

bool ForgeData::isCanForge() {
    getForgeList();  // a recipe not looked at yet is checked all the same
    bool ok = true;
    for (const auto& m : forgeList_) {
        if (m->type == 0) continue;
        m->pile = WidgetData::pileByType(m->type);
        // No early exit on a shortage: the remaining materials still need their `pile` refreshed.
        if (m->pile < m->need_FusionCount) ok = false;
    }
    return ok;
}

}  // namespace game::data
