#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/HashMap.h"
#include "client/game/data/Val.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

class SkillData;
class WidgetData;

// A hero: a row of the hero table, an owned hero or a battle unit.
class HeroData : public com::data::Data {
    COM_DATA_RECORD(HeroData)
public:
    std::int32_t type = 0;
    std::string des;
    std::int32_t job = 0;
    std::int32_t weapon = 0;
    std::int32_t rarity = 0;
    std::int32_t show = 0;
    std::int32_t size = 0;
    std::string sound;
    std::int32_t get_hard = 0;
    std::int32_t isShowHero = 0;
    std::int32_t skill1 = 0;
    std::int32_t skill2 = 0;
    std::int32_t skill3 = 0;
    std::string items;
    std::string skillword;
    std::string get_type;
    std::int32_t isNew = 0;
    std::int32_t state = 0;
    std::int32_t anitToughness = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t quality = 0;
    std::int32_t foster = 0;
    std::int32_t seat = 0;
    std::int32_t seat1 = 0;
    std::int32_t seat2 = 0;
    std::int32_t seat3 = 0;
    std::int32_t seat4 = 0;
    std::int32_t seat5 = 0;
    std::int32_t attack = 0;
    std::int32_t hp = 0;
    std::int32_t defend = 0;
    std::int32_t puncture = 0;
    std::int32_t hit = 0;
    std::int32_t dodge = 0;
    std::int32_t crit = 0;
    std::int32_t critPercentage = 0;
    std::int32_t anitCrit = 0;
    std::int32_t toughness = 0;
    std::int32_t power = 0;
    std::int32_t team = 0;
    std::int32_t currenthp = 0;
    std::int32_t oldHp = 0;
    std::int32_t oldseat = 0;
    bool isCanSkill = true;
    std::shared_ptr<HeroData> sourceHero;     // in a battle copy of an owned hero: that hero
    std::shared_ptr<HeroData> heroPrototype;  // a plain copy of the last server record

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<HeroData>> hero;
    // The hero types the player has collected (the atlas refills it).
    static inline std::vector<std::int32_t> getHeroList;
    inline static const com::singleton::AccountState getHeroList_account{"HeroData.getHeroList", getHeroList};
    static void init(const engine::ByteArray& bytes);

    // A record holding the 22 fields of a server hero record (HeroVO, SNewhero), copied by name.
    template <class VO>
    static std::shared_ptr<HeroData> fromVO(const VO& v) {
        auto h = std::make_shared<HeroData>();
        copyVO(*h, v);
        return h;
    }
    // Writes the 22 fields of a server hero record over the record's (a battle video's record has no
    // `foster` and no `seat5`: those stay).
    template <class VO>
    static void copyVO(HeroData& target, const VO& v) {
        HeroData* h = &target;
        h->id = static_cast<std::int32_t>(v.id);
        h->type = static_cast<std::int32_t>(v.type);
        h->seat = static_cast<std::int32_t>(v.seat);
        h->quality = static_cast<std::int32_t>(v.quality);
        h->level = static_cast<std::int32_t>(v.level);
        h->exp = static_cast<std::int32_t>(v.exp);
        if constexpr (requires { v.foster; }) h->foster = static_cast<std::int32_t>(v.foster);
        h->hp = static_cast<std::int32_t>(v.hp);
        h->attack = static_cast<std::int32_t>(v.attack);
        h->defend = static_cast<std::int32_t>(v.defend);
        h->puncture = static_cast<std::int32_t>(v.puncture);
        h->hit = static_cast<std::int32_t>(v.hit);
        h->dodge = static_cast<std::int32_t>(v.dodge);
        h->crit = static_cast<std::int32_t>(v.crit);
        h->critPercentage = static_cast<std::int32_t>(v.critPercentage);
        h->anitCrit = static_cast<std::int32_t>(v.anitCrit);
        h->toughness = static_cast<std::int32_t>(v.toughness);
        h->seat1 = static_cast<std::int32_t>(v.seat1);
        h->seat2 = static_cast<std::int32_t>(v.seat2);
        h->seat3 = static_cast<std::int32_t>(v.seat3);
        h->seat4 = static_cast<std::int32_t>(v.seat4);
        if constexpr (requires { v.seat5; }) h->seat5 = static_cast<std::int32_t>(v.seat5);
    }

    using StatList = std::array<std::int32_t, 10>;
    static const auto& getAttributes() { return Val::MAGICBALL; }
    std::int32_t& stat(std::string_view name);
    std::int32_t stat(std::string_view name) const;
    // The owned-item id worn in item seat 1 to 5.
    std::int32_t& itemSeat(std::int32_t n);
    std::int32_t itemSeat(std::int32_t n) const { return const_cast<HeroData*>(this)->itemSeat(n); }

    void updataLvPropertys(const HeroData& base);
    void updataEquipProperty(std::int32_t widgetid);
    void subEquipProperty(std::int32_t widgetid);
    void updataEquipPropertys(const HeroData& heroInfo);
    void updataPropertys(const HeroData& base);
    std::uint32_t getPower() const;

    bool isUpQuality() const { return quality + 1 <= 7; }
    std::int32_t getUpQuality() const { return isUpQuality() ? quality + 1 : quality; }
    StatList getNextPurgePropertys(std::int32_t nextQuality) const;
    void updateQualityPropertys(std::int32_t qualityID);
    bool isUpStar() const { return foster + 1 <= 5; }
    std::int32_t getUpStar() const { return isUpStar() ? foster + 1 : foster; }
    StatList getNextStarPropertys(std::int32_t nextStar) const;
    void updateStarPropertys(std::int32_t star);
    void unAllEquip();
    bool isGet() const;

    // Power-skill values of the first skill whose trigger holds "die" or "wake".
    std::int32_t addSp() const;
    std::int32_t callbackFrame() const;

    // The five worn items in seat order, an empty item for an empty seat, each with its seat and slot sort.
    std::vector<std::shared_ptr<WidgetData>> getHeroCurrEquipList() const;

private:
    std::shared_ptr<SkillData> powerSkill() const;
    static double qualityArg(std::int32_t quality);
};

}  // namespace game::data
