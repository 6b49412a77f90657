/*
 * Loads orb prices by level, and builds finished cost texts by id from a second table with its own
 * reader.
 */
#include "client/game/data/MagicorbsData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(MagicorbsData, com::data::Data, level, coinType, coinCount, coinCount1, coinType1)

void MagicorbsData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<MagicorbsData>(bytes, hash, "level");
}

void MagicorbsData::parseCost(const engine::ByteArray& bytes,
                              const std::function<std::string(std::string_view)>& langue) {
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        // Type 1 takes the money text and any other type the diamond text. The unit directly
        // follows the number, with no space added.
        std::string unit = langue(obj.get("type").toInt() == 1 ? "buyMoney" : "buyDiamond");
        dic_cost.put(obj.get("id").toInt(), obj.get("num").toText() + unit);
    });
}

}  // namespace game::data
