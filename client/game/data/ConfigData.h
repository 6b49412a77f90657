/*
 * Holds the game settings as typed members of a single shared record, which init fills by name and
 * other code reads through instance. A setting without a row keeps the default given here, while
 * the two static version numbers lie outside the record and are not loaded from the table.
 */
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

// The settings record (table "config": each row sets the field named by `id` to `val`).
class ConfigData : public com::data::Data {
    COM_DATA_RECORD(ConfigData)
public:
    // Member names double as the ids in the table, so renaming one makes init reject the row that
    // still carries the old id. A 0 may mean either a missing row or a row that sets 0.
    std::int32_t tired_max = 0;
    std::int32_t arenaGuide = 0;
    // The one setting whose default is not 0 or empty; it stays 20 unless a row overrides it.
    std::int32_t luckyGuide = 20;
    std::int32_t arenaBattleMax = 0;
    std::int32_t equipPageMax = 0;
    std::int32_t propsPageMax = 0;
    std::int32_t materialPageMax = 0;
    std::int32_t herosoul_cq = 0;
    std::int32_t herosoul_refresh = 0;
    std::int32_t herosoul_coin_count = 0;
    std::int32_t herosoul_cq_times = 0;
    std::int32_t init_gold = 0;
    std::int32_t init_diamond = 0;
    std::int32_t refresh_price = 0;
    std::int32_t refresh_time = 0;
    std::int32_t total_exp = 0;
    std::int32_t charge = 0;
    std::int32_t qifu = 0;
    std::int32_t qifuxiaohao = 0;
    std::int32_t fb_cd = 0;
    std::int32_t free_times = 0;
    std::int32_t fb_max1 = 0;
    std::int32_t fb_max2 = 0;
    std::int32_t fb_max3 = 0;
    std::int32_t fb_cd1 = 0;
    std::int32_t fb_cd2 = 0;
    std::int32_t fb_cd3 = 0;
    std::int32_t arenaCd = 0;
    std::int32_t arenaBuy = 0;
    std::int32_t arena_revenge = 0;
    std::int32_t starCumulative = 0;
    std::int32_t starBack = 0;
    std::int32_t tired_power = 0;
    std::int32_t arena_start = 0;
    std::int32_t daily = 0;
    std::int32_t maxHero = 0;
    std::int32_t purgeGuide = 0;
    std::int32_t tavernGuide = 0;
    std::int32_t fbGuide = 0;
    std::int32_t weixinShare = 0;
    std::int32_t herosoul_cd = 0;
    std::int32_t herosoul_coin_cd = 0;
    std::int32_t chatTime = 0;
    double diamond_per_min = 0;
    // Kept as loaded, quotes included; facebookUrl gives the stripped form.
    std::string facebook_url;
    std::string version_update;
    std::string version;
    // Being static, these two survive when DataDecompress::resetTables removes the singleton
    // record.
    static inline std::int32_t data_version = 0;  // the launcher's version of the downloaded files
    static inline std::int32_t main_version = 0;

    // Fetch the record again after a reload instead of keeping the pointer: resetTables drops the
    // singleton, and an old pointer would go on showing the old settings.
    static std::shared_ptr<ConfigData> instance();
    static void init(const engine::ByteArray& bytes);
    // facebook_url without its first two double-quote characters.
    std::string facebookUrl() const;
};

}  // namespace game::data
