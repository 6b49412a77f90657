/*
 * Loads dungeon rows by id and, apart from them, caches the passed dungeons in passList_. That
 * list is fetched through passStore on demand, replaced and saved by updatePassFbList, and
 * forgotten by clear(), which leaves the store untouched.
 */
#include "client/game/data/FBCDData.h"

#include "client/com/data/TableRows.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/data/TableCells.h"

namespace game::data {

namespace {
const com::singleton::AccountState passedDungeons{"FBCDData.passList", [] { FBCDData::clear(); }};
}  // namespace

COM_DATA_FIELDS(FBCDData, com::data::Data, desc, eliteTime, liteBossTime, bossTime, fbTime, openLevel,
                openlevel2, openlevel3)

void FBCDData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {"drop"}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<FBCDData>();
        obj.assign(*row);
        row->drop = TableCells::digitRuns(obj.get("drop").toText());
        hash.put(row->id, row);
    });
}

const std::vector<std::string>& FBCDData::passFbList() {
    // A missing loader or an empty answer is cached as an empty list, so the store is not asked
    // again until clear(); passStore must be installed before the first call.
    if (!passList_) {
        if (passStore.load) passList_ = passStore.load();
        if (!passList_) passList_.emplace();
    }
    // The reference points into passList_, so it must not be held across clear().
    return *passList_;
}

void FBCDData::updatePassFbList(std::vector<std::string> list) {
    passList_ = std::move(list);
    if (passStore.save) passStore.save(*passList_);
}

void FBCDData::clear() {
    passList_.reset();
}

}  // namespace game::data
