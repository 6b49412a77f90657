/*
 * Loads the story lines into lists by their index, the value StoryConfigData looks up with a
 * trigger's id.
 */
#include "client/game/data/StoryData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(StoryData, com::data::Data, index, pos, target, caption, target_photo)

void StoryData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<StoryData>();
        obj.assign(*row);
        // Appending keeps the reading order of the lines within a list.
        dic.getOrAdd(row->index).push_back(row);
    });
}

}  // namespace game::data
