/*
 * Loads the story triggers into a map by stage and a map by task, then finds the trigger for an id
 * and position. A stage lookup asks the taskOfTollgate hook first and falls back to the stage's
 * own list. The portrait search goes from a trigger to its StoryData lines, their speakers and the
 * speakers' RoleShow rows, so it finds nothing until those tables are loaded.
 */
#include "client/game/data/StoryConfigData.h"

#include <algorithm>
#include "client/com/data/TableRows.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/StoryData.h"
#include "client/game/managers/HeroDataMgr.h"

namespace game::data {

COM_DATA_FIELDS(StoryConfigData, com::data::Data, tollgateId, taskId, pos)

namespace {
// When several triggers share a pos, the earliest in the list wins; a null list counts as empty.
std::shared_ptr<StoryConfigData> firstAt(const StoryConfigData::List* list, std::int32_t pos) {
    if (!list) return nullptr;
    for (const auto& s : *list)
        if (s->pos == pos) return s;
    return nullptr;
}
}  // namespace

void StoryConfigData::init(const engine::ByteArray& bytes) {
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<StoryConfigData>();
        obj.assign(*row);
        // A row with both ids joins both lists as one shared object; a row with neither is not
        // kept.
        if (row->tollgateId > 0) dic.getOrAdd(row->tollgateId).push_back(row);
        if (row->taskId > 0) taskDic.getOrAdd(row->taskId).push_back(row);
    });
}

std::shared_ptr<StoryConfigData> StoryConfigData::getStoryById(std::int32_t id, std::int32_t pos) {
    return firstAt(dic.find(id), pos);
}

std::shared_ptr<StoryConfigData> StoryConfigData::getStoryByTaskId(std::int32_t id, std::int32_t pos) {
    return firstAt(taskDic.find(id), pos);
}

std::shared_ptr<StoryConfigData> StoryConfigData::getStory(std::int32_t id, std::int32_t pos) {
    // With no hook installed the task counts as 0, which skips the task lists.
    std::int32_t task = taskOfTollgate ? taskOfTollgate(id) : 0;
    if (task > 0)
        if (auto s = getStoryByTaskId(task, pos)) return s;
    return getStoryById(id, pos);
}

std::vector<std::string> StoryConfigData::getAllHalfPhoto(std::int32_t id) {
    std::vector<std::string> out;
    auto add = [&](const std::string& photo) {
        if (std::find(out.begin(), out.end(), photo) == out.end()) out.push_back(photo);
    };
    for (std::int32_t pos = 1; pos <= 3; ++pos) {
        auto story = getStory(id, pos);
        if (!story) continue;
        const auto* lines = StoryData::dic.find(story->id);
        if (!lines) continue;
        for (const auto& line : *lines) {
            std::shared_ptr<HeroData> speaker;
            if (line->target == 0) {
                speaker = game::managers::HeroDataMgr::instance()->getMaxLevelHero();
                // This writes to the shared StoryData row, so the line keeps the hero's type after
                // the call, until a later call sets it again.
                if (speaker) line->target_photo = speaker->type;
            } else if (line->target > 0) {
                speaker = MonsterData::monster.getValue(line->target);
            }
            // A negative target, or an id without a row, adds no portrait.
            if (!speaker) continue;
            if (auto show = RoleShow::hash.getValue(speaker->show)) add(show->half_photo);
        }
    }
    return out;
}

}  // namespace game::data
