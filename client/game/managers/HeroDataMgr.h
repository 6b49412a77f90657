#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/HeroData.h"
#include "engine/codec/ByteArray.h"

namespace game::data {
class TollgateData;
}

namespace game::managers {

// The player's hero roster: owned heroes with their base records, the line-up and the battle units.
class HeroDataMgr {
public:
    using Hero = std::shared_ptr<data::HeroData>;

    static std::shared_ptr<HeroDataMgr> instance();

    com::singleton::HashMap<std::int32_t, Hero> hash;         // hero id -> owned hero
    com::singleton::HashMap<std::int32_t, Hero> map;          // hero id -> base record
    com::singleton::HashMap<std::int32_t, Hero> battleHeros;  // seat -> battle unit
    // Hero-slot number -> price (table "hero_tab").
    static inline com::singleton::HashMap<std::int32_t, std::int32_t> list_heroGrid;
    static void initGridCostList(const engine::ByteArray& bytes);

    HeroDataMgr() = default;
    HeroDataMgr(const HeroDataMgr&) = delete;
    HeroDataMgr& operator=(const HeroDataMgr&) = delete;
    ~HeroDataMgr();

    // Builds the roster from server hero records (HeroData::fromVO of each HeroVO); heroes the list
    // does not name stay.
    void init(const std::vector<Hero>& heroes);
    template <class VO, class A>
    void initFrom(const std::vector<VO, A>& list) {
        std::vector<Hero> v;
        for (const auto& r : list) v.push_back(data::HeroData::fromVO(*r));
        init(v);
    }
    // Adds or rebuilds one hero from a new-hero record.
    void create(const data::HeroData& record);

    // The base record of an owned hero; throws engine::Error naming the id when there is none.
    Hero getHeroInfo(std::int32_t id) const;
    std::int32_t getHerosMaxLv() const;
    Hero getMaxLevelHero() const;

    std::vector<Hero> getOnBattleHero() const;
    std::vector<Hero> getFreeBattleHero() const;
    std::int32_t getOnBattleHeroCount() const;
    // Line-up size for a main-line progress value.
    static std::int32_t seatMaxFor(std::int64_t tollgateID);
    std::int32_t seatMax() const;
    std::int32_t seatTollgeteId() const;
    bool isMaxBattle() const;
    std::int32_t getOpenTollgateId(std::uint32_t heroNum) const;
    std::uint32_t getPower() const;
    std::int32_t getAllHeroFieldByType(std::string_view type) const;
    std::int32_t getAllHeroEquipFieldByType(std::string_view type) const;
    std::int32_t getAllHeroEquipGemFieldByType(std::string_view type) const;

    // Battle units.
    struct RivalRecord {
        std::int32_t type = 0, level = 0, hp = 0, weapon = 0, seat = 0;
    };
    static std::int32_t bonusHp(const data::HeroData& unit);
    void createHero(const data::HeroData& hero);
    void createMonsters(const data::TollgateData& tollgate);
    void createRival(const std::vector<RivalRecord>& heros, std::int32_t type = 0);
    void createBattleHeros(const RivalRecord& hero);
    static std::int32_t heroSpPercent(data::HeroData& heroData);

    // The argument of "updata_level_heros".
    struct LevelChange {
        std::int32_t id = 0;
        std::int32_t level = 0;
    };
    // What the callbacks "updata_level_heros", "updata_quality_hero" and "updata_star_hero" do.
    void updataLevelHero(std::int32_t id, std::int32_t level);
    static void updataQualityHero(data::HeroData& hero);
    static void updataStarHero(data::HeroData& hero);

private:
    void build(const data::HeroData& record, bool fromAllHeroes);
    // Registers the three named callbacks once; the destructor takes them out.
    void registerCallbacks();
    void onLevelHeros(const std::vector<std::any>& args);
    void onQualityHero(const std::vector<std::any>& args);
    void onStarHero(const std::vector<std::any>& args);
};

}  // namespace game::managers
