/*
 * Fills one shared settings record rather than a hash of rows. init looks up each row's id as a
 * field name in the table declared below and stores val there, so a repeated id overwrites the
 * earlier value. Rows applied before a failing one keep their effect.
 */
#include "client/game/data/ConfigData.h"

#include "client/com/data/TableRows.h"
#include "client/com/singleton/Singleton.h"
#include "engine/core/Error.h"

namespace game::data {

// These names are the ids a row may use. A new setting needs both a member and an entry here, or
// init throws on its row.
COM_DATA_FIELDS(ConfigData, com::data::Data, tired_max, arenaGuide, luckyGuide, arenaBattleMax, equipPageMax,
                propsPageMax, materialPageMax, herosoul_cq, herosoul_refresh, herosoul_coin_count,
                herosoul_cq_times, init_gold, init_diamond, refresh_price, refresh_time, total_exp, charge,
                qifu, qifuxiaohao, fb_cd, free_times, fb_max1, fb_max2, fb_max3, fb_cd1, fb_cd2, fb_cd3,
                arenaCd, arenaBuy, arena_revenge, starCumulative, starBack, tired_power, arena_start, daily,
                maxHero, purgeGuide, tavernGuide, fbGuide, weixinShare, herosoul_cd, herosoul_coin_cd,
                chatTime, diamond_per_min, facebook_url, version_update, version)

std::shared_ptr<ConfigData> ConfigData::instance() {
    return com::singleton::Singleton::getInstance<ConfigData>();
}

void ConfigData::init(const engine::ByteArray& bytes) {
    auto record = instance();
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        // The fixed text of the failure does not name the setting.
        if (!table().trySet(*record, obj.get("id").toText(), obj.get("val")))
            throw engine::Error("没有该字段:key");
    });
}

std::string ConfigData::facebookUrl() const {
    std::string s = facebook_url;
    // Each pass removes the first quote still left, working on a copy: "a"b" becomes ab", and a
    // text without quotes is returned unchanged.
    for (int i = 0; i < 2; ++i) {
        auto q = s.find('"');
        if (q == std::string::npos) break;
        s.erase(q, 1);
    }
    return s;
}

}  // namespace game::data
