#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// Dungeon timings (table "fbCD"), by id; also the run-time list of passed dungeons.
class FBCDData : public com::data::Data {
    COM_DATA_RECORD(FBCDData)
public:
    std::string desc;
    std::int32_t eliteTime = 0;
    std::int32_t liteBossTime = 0;
    std::int32_t bossTime = 0;
    std::int32_t fbTime = 0;
    std::int32_t openLevel = 0;
    std::int32_t openlevel2 = 0;
    std::int32_t openlevel3 = 0;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<FBCDData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);
    std::vector<std::string> drop;  // the digit runs of the cell

    // The local store behind the pass list (key "1"); the framework installs it. Without one the
    // list lives in memory only.
    struct PassStore {
        std::function<std::optional<std::vector<std::string>>()> load;
        std::function<void(const std::vector<std::string>&)> save;
    };
    static inline PassStore passStore;
    // The passed dungeons ("id|difficulty"), read from the store on first use after clear().
    static const std::vector<std::string>& passFbList();
    static void updatePassFbList(std::vector<std::string> list);
    static void clear();

private:
    static inline std::optional<std::vector<std::string>> passList_;
};

}  // namespace game::data
