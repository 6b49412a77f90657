#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// One step of the new-player guide (table "newGuide"), kept in file order.
class NewGuideData : public com::data::Data {
    COM_DATA_RECORD(NewGuideData)
public:
    std::int32_t client_step = 0;
    std::int32_t server_step = 0;
    std::string scene;
    std::string view;
    std::string viewData;
    std::vector<std::string> viewParam;  // the cell split on ","

    static inline std::vector<std::shared_ptr<NewGuideData>> steps;
    // Replaces the step list with the entry's rows.
    static void init(const engine::ByteArray& bytes);
};

}  // namespace game::data
