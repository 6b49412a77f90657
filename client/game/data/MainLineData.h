#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class Goods;
class TollgateData;

// One chapter or stage point of the chapter maps (table "mainline"), by id.
class MainLineData : public com::data::Data {
    COM_DATA_RECORD(MainLineData)
public:
    std::int32_t startIndex = 0;
    std::int32_t chapterID = 0;
    std::string chapterName;
    std::int32_t pointID = 0;
    std::string pointName;
    std::string scene;
    std::string bgm;
    std::string points_ico;
    std::int32_t boss_type = 0;
    std::int32_t boss_id = 0;
    std::int32_t boss_level = 0;
    std::int32_t boss_seat = 0;
    std::int32_t guide_equip = 0;
    std::int32_t guide_strengthen = 0;
    std::int32_t guide_quality = 0;
    std::int32_t guide_gem = 0;
    std::int32_t guide_gem_level = 0;
    std::string chapterIcon;
    std::string pco_effect;
    std::string mapcolor;
    std::int32_t guide_level = 0;
    // A chapter row: its point rows from the first to the last id (null where an id has no row).
    std::vector<std::shared_ptr<MainLineData>> chapterScope;
    // The cell's texts: the first and last id on a chapter row, the one text elsewhere.
    std::vector<std::string> chapterScopeId;
    std::optional<std::pair<double, double>> points_point;

    // Chapter rows by ascending chapterID: main line (at most 100) and dungeons.
    static inline std::vector<std::shared_ptr<MainLineData>> mainList;
    static inline std::vector<std::shared_ptr<MainLineData>> fbList;
    // Stage rewards (table "produce"): the shared item templates of each reward id, no repeats.
    static inline com::singleton::HashMap<std::int32_t, std::vector<std::shared_ptr<Goods>>> list_reward;

    static void init(const engine::ByteArray& bytes);
    static void initReward(const engine::ByteArray& bytes);
    static std::shared_ptr<MainLineData> getPoint(std::int32_t id) { return points().getValue(id); }
    static std::int32_t getPageById(std::int32_t id, std::int32_t type = 0);

    bool isChapter() const { return chapterScopeId.size() >= 2; }
    bool isTollgateData() const { return id < 1000; }
    bool isFb() const { return id >= 1000 && id <= 2000; }
    bool isNightMare() const { return id >= 20000 && id <= 30000; }
    bool isStory() const { return id > 30000; }
    std::shared_ptr<TollgateData> tollgateData() const;

private:
    static com::singleton::HashMap<std::int32_t, std::shared_ptr<MainLineData>>& points() {
        static com::singleton::HashMap<std::int32_t, std::shared_ptr<MainLineData>> m;
        return m;
    }
    friend class DataDecompress;
};

}  // namespace game::data
