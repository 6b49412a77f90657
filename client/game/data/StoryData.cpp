#include "client/game/data/StoryData.h"

#include "client/com/data/TableRows.h"

namespace game::data {

COM_DATA_FIELDS(StoryData, com::data::Data, index, pos, target, caption, target_photo)

void StoryData::init(const engine::ByteArray& bytes) {
    for (const auto& obj : com::data::TableRows::read(bytes)) {
        auto row = std::make_shared<StoryData>();
        assignRow(*row, obj);
        auto l = dic.getValue(row->index);
        l.push_back(row);
        dic.put(row->index, std::move(l));
    }
}

}  // namespace game::data
