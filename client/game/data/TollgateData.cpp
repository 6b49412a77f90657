/*
 * Loads the stages and follows their ids and texts into other tables. Names and rewards come from
 * MainLineData, entry items from Goods and help heroes from MonsterData; they are looked up when
 * asked for, so init itself needs none of them. The rows are shared through the map and also carry
 * the player's nightmare stars, which the AccountState object clears through reset().
 */
#include "client/game/data/TollgateData.h"

#include "client/com/data/TableRows.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/data/Goods.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/Val.h"

namespace game::data {

namespace {
// The nightmare stars are the player's own.
const com::singleton::AccountState nightmareStars{"TollgateData.nightmare_star",
                                                  [] { TollgateData::reset(); }};
}  // namespace

COM_DATA_FIELDS(TollgateData, com::data::Data, tired, gold, exp, power, type, produce, nightmare,
                nightmare_star, strength)

void TollgateData::init(const engine::ByteArray& bytes) {
    com::data::TableRows::forEachSplit(
        bytes, table(), {"monsters", "consume", "help_hero"},
        [](const com::data::TableRows::Row& obj, com::data::RowMemory& memory) {
            // The buffer belongs to one call and the callback captures nothing; writing to the map
            // is left to the second callback.
            std::string scratch;
            auto row = memory.make<TollgateData>();
            obj.assign(*row);
            row->monsters = DigitGroups::parse(obj.textOf("monsters", scratch));
            row->consume = DigitGroups::parse(obj.textOf("consume", scratch));
            row->help_hero = DigitGroups::parse(obj.textOf("help_hero", scratch));
            return row;
        },
        [](std::shared_ptr<TollgateData> row) {
            // The id is read out first, because the order of argument evaluation is unspecified
            // and the move could empty the pointer before row->id is read.
            const std::int32_t id = row->id;
            return hash.put(id, std::move(row));
        });
}

std::string TollgateData::tollgateName() const {
    auto p = MainLineData::getPoint(id);
    return p ? p->pointName : std::string();
}

std::int32_t TollgateData::rewardId() const {
    auto comma = produce.rfind(',');
    if (comma == std::string::npos) return 0;
    // In "{1,205}" the last comma is at 2 and the brace at 6, so the three characters "205" are
    // read; without a brace the rest of the text is taken.
    auto brace = produce.find('}', comma);
    return com::data::Cell(
               produce.substr(comma + 1, brace == std::string::npos ? std::string::npos : brace - comma - 1))
        .toInt();
}

const std::vector<std::shared_ptr<Goods>>* TollgateData::rewardList() const {
    return MainLineData::list_reward.find(rewardId());
}

std::shared_ptr<Goods> TollgateData::castNightmareGoods() const {
    if (consume.empty()) return nullptr;
    auto tpl = Goods::goods.getValue(TableCells::at(consume[0], 0));
    if (!tpl) return nullptr;
    // The count goes into a clone, so the shared template keeps its own pile.
    auto g = tpl->cloneAs<Goods>();
    g->pile = TableCells::at(consume[0], 1);
    g->isPack = false;
    return g;
}

const std::vector<std::shared_ptr<HeroData>>& TollgateData::helpHeroList() {
    if (!helpHeroesBuilt_) {
        // The flag, not the list's size, marks the work as done, so an empty result is not built
        // again.
        helpHeroesBuilt_ = true;
        for (const auto& pair : help_hero) {
            auto tpl = MonsterData::monster.getValue(TableCells::at(pair, 0));
            // A monster type without a row is skipped, so the list can be shorter than help_hero.
            if (!tpl) continue;
            auto h = tpl->cloneAs<HeroData>();
            h->currenthp = h->hp;
            h->team = 1;
            // The table counts positions from 1, so 1 to 9 becomes 0 to 8 before the conversion.
            h->seat = Val::posC2S(TableCells::at(pair, 1) - 1);
            helpHeroes_.push_back(h);
        }
    }
    // Later calls return the same copies, so a change made to a hero is still there next time.
    return helpHeroes_;
}

void TollgateData::reset() {
    // Only the stars are cleared; the columns loaded from the table stay as they are.
    for (const auto& [k, r] : hash) r->nightmare_star = 0;
}

}  // namespace game::data
