#include "client/game/data/DiamondShopData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(DiamondShopData, com::data::Data, shopid, idNume, tier, rmb, twd, usd, qoz, diamond, rate,
                rateCen, mcard, picture, desc, price, priceLocale)

void DiamondShopData::init(const engine::ByteArray& bytes) {
    list.clear();
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<DiamondShopData>();
        obj.assign(*row);
        // The store id is quoted in the bundle: drop the first two quote characters.
        for (int i = 0; i < 2; ++i) {
            auto q = row->idNume.find('"');
            if (q == std::string::npos) break;
            row->idNume.erase(q, 1);
        }
        list.push_back(row);
    });
}

}  // namespace game::data
