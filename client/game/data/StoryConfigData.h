#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// Story triggers (table "story_config"): lists by stage and by task, in file order.
class StoryConfigData : public com::data::Data {
    COM_DATA_RECORD(StoryConfigData)
public:
    std::int32_t tollgateId = 0;
    std::int32_t taskId = 0;
    std::int32_t pos = 0;
    using List = std::vector<std::shared_ptr<StoryConfigData>>;
    static inline com::singleton::HashMap<std::int32_t, List> dic;
    static inline com::singleton::HashMap<std::int32_t, List> taskDic;
    // The task bound to a stage (0 for none); the task screens install it.
    static inline std::function<std::int32_t(std::int32_t)> taskOfTollgate;

    static void init(const engine::ByteArray& bytes);
    static std::shared_ptr<StoryConfigData> getStory(std::int32_t id, std::int32_t pos);
    static std::shared_ptr<StoryConfigData> getStoryById(std::int32_t id, std::int32_t pos);
    static std::shared_ptr<StoryConfigData> getStoryByTaskId(std::int32_t id, std::int32_t pos);
    // The half-length portraits of the speakers of the stage's stories at pos 1, 2 and 3, each once.
    static std::vector<std::string> getAllHalfPhoto(std::int32_t id);
};

}  // namespace game::data
