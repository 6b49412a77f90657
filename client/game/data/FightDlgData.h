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

// Table "fightDlg", by id and grouped by level; nothing reads it after loading.
class FightDlgData : public com::data::Data {
    COM_DATA_RECORD(FightDlgData)
public:
    std::int32_t level = 0;
    std::string pos;
    std::string caption;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<FightDlgData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    static inline com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<FightDlgData>>> Grouping;
};

}  // namespace game::data
