/*
 * Loads item templates into the shared `goods` map and derives lists, drop places and fighting
 * power from them. Each table passed to `init` adds to the same map, keyed by type rather than by
 * id.
 */
#include "client/game/data/Goods.h"

#include <cmath>
#include "client/com/data/TableRows.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(Goods, com::data::Data, type, desc, tab, sort, seat, quality, level, limitLevel, hp, attack,
                defend, puncture, hit, dodge, crit, critPercentage, anitCrit, toughness, picture, Price,
                drop_location, enhance_limit, strenthenSuccessFactor, strenthenCoinFactor, isGuide, isPvp,
                magicIndex, control2, boxProps, isPack, pile, need_FusionCount, isLookInfo, avatar, exp,
                state, phase, limitHero, maxSocket, ctl1, numberMax, sellType, goodsNum)

void Goods::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"magicIndex"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<Goods>();
        obj.assign(*row);
        if (obj.has("magicIndex")) {
            // The column has two meanings: text for sort 7, a number for other sorts. `sort` is
            // already filled by the assign above.
            if (row->sort == 7)
                row->boxProps = obj.get("magicIndex").toText();
            else
                row->magicIndex = obj.get("magicIndex").toInt();
        }
        // Zero, which is also the field's default, stands for a limit of 15.
        if (row->enhance_limit == 0) row->enhance_limit = 15;
        goods.put(row->type, row);
    });
}

std::vector<std::shared_ptr<Goods>> Goods::getExpList() {
    std::vector<std::shared_ptr<Goods>> out;
    for (const auto& [k, g] : goods)
        if (g->tab == 2 && g->sort == 5) out.push_back(g);
    return out;
}

std::vector<Goods::DropLocation> Goods::getDropLocationList() const {
    std::vector<DropLocation> out;
    if (drop_location.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        // For "0,101" the first part gives data "0" and the second the point row of 101. On the
        // last part `comma` is npos, so the substr length is clipped to the end of the text.
        auto comma = drop_location.find(',', start);
        std::int32_t n = com::data::Cell(drop_location.substr(start, comma - start)).toInt();
        DropLocation d;
        if (n == 0 || n == -1)
            d.data = std::to_string(n);
        else
            d.point = MainLineData::getPoint(n);
        out.push_back(std::move(d));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::uint32_t Goods::power() const {
    return powerOf(*this);
}

// Rounds up: 150.2 becomes 151. With hp 700, attack 50 and the other stats 0, the formula gives 1
// * (100 + 50) = 150.
std::uint32_t Goods::powerFromReal(double f) {
    return com::data::number::toUInt32(std::ceil(f));
}

}  // namespace game::data
