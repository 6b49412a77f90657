/*
 * Loads the sign-in rewards, turning two text columns into digit groups and keying a row by two
 * numbers.
 */
#include "client/game/data/SignData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(SignData, com::data::Data, type, coin, diamond, resign_cost)

void SignData::init(const engine::ByteArray& bytes) {
    std::string scratch;
    auto memory = rowMemory(bytes);
    // These two columns are named here because they are no plain fields: the callback parses their
    // text itself.
    com::data::TableRows::forEach(bytes, table(), {"hero", "tid_num"},
                                  [&](const com::data::TableRows::Row& obj) {
                                      auto row = memory.make<SignData>();
                                      obj.assign(*row);
                                      row->hero = DigitGroups::parse(obj.textOf("hero", scratch));
                                      row->tid_num = DigitGroups::parse(obj.textOf("tid_num", scratch));
                                      // The key needs type and id, so it follows assign: type 2
                                      // with id 15 gives "215".
                                      hash.put(TableCells::key({row->type, row->id}), row);
                                  });
}

}  // namespace game::data
