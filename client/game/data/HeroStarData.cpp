/*
 * Loads rows by id and turns a row's star text into numbers on request.
 */
#include "client/game/data/HeroStarData.h"

#include "client/game/data/TableCells.h"

namespace game::data {

COM_DATA_FIELDS(HeroStarData, com::data::Data, star)

void HeroStarData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<HeroStarData>(bytes, hash, "id");
}

std::vector<double> HeroStarData::stars() const {
    // Star 0 is the 100 put in here, so a text without digits gives just [100].
    std::vector<double> out{100.0};
    for (const auto& d : TableCells::digitRuns(star)) out.push_back(TableCells::toInt(d));
    return out;
}

}  // namespace game::data
