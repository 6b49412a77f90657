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

// One dialogue line of the new-player guide (table "newDialog"), by id.
class NewDialogData : public com::data::Data {
    COM_DATA_RECORD(NewDialogData)
public:
    std::int32_t type = 0;
    std::int32_t align = 0;
    std::string text;
    std::string des;
    std::string photo;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<NewDialogData>> hash;
    static inline auto& list_dialog = hash;  // the name the guide uses for the same table
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    // Queues "portrait/" + photo of every line on the given loader.
    static void loadAllRes(const std::function<void(const std::string&)>& enqueue);
    // Hands the `photo` of every line that has one to `remove`, which drops the texture and the texture
    // atlas of that name from an asset manager.
    static void removeAllRes(const std::function<void(const std::string&)>& remove);
};

}  // namespace game::data
