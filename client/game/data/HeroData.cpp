/*
 * Loads the hero table by type and works out a hero's stats, worn items and skill values. Stats
 * are rebuilt in two steps: level growth of a base record overwrites them, then the bonuses of the
 * worn items, found in `WidgetData` by owned-item id, are added on top. The quality and star
 * methods take their base from `HeroDataMgr` under the hero's id. Those named getNext return gains
 * and change nothing, while the update methods write the stats, and the quality one rewrites the
 * base record too.
 */
#include "client/game/data/HeroData.h"

#include <cctype>
#include "client/com/data/TableRows.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroQualityData.h"
#include "client/game/data/HeroStarData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/Stats.h"
#include "client/game/data/Val.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/utils/ZRFormulaUtil.h"
#include "engine/core/Log.h"

namespace game::data {

COM_DATA_FIELDS(HeroData, com::data::Data, type, des, job, weapon, rarity, show, size, sound, get_hard,
                isShowHero, skill1, skill2, skill3, items, skillword, get_type, isNew, state, anitToughness,
                level, exp, quality, foster, seat, seat1, seat2, seat3, seat4, seat5, attack, hp, defend,
                puncture, hit, dodge, crit, critPercentage, anitCrit, toughness, power, team, currenthp,
                oldHp, oldseat, isCanSkill)

void HeroData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<HeroData>(bytes, hero, "type");
}

std::int32_t& HeroData::stat(std::string_view name) {
    return Stats::ref(*this, name);
}
std::int32_t HeroData::stat(std::string_view name) const {
    return Stats::ref(*this, name);
}

// Returns a reference, so callers can also change the seat through it. A number outside 1 to 5
// throws.
std::int32_t& HeroData::itemSeat(std::int32_t n) {
    switch (n) {
        case 1:
            return seat1;
        case 2:
            return seat2;
        case 3:
            return seat3;
        case 4:
            return seat4;
        case 5:
            return seat5;
        default:
            throw engine::Error("item seat " + std::to_string(n) + " does not exist");
    }
}

// Overwrites each stat, dropping any item bonus already in it, and grows it by the level of
// `base`, not by this hero's own.
void HeroData::updataLvPropertys(const HeroData& base) {
    for (auto name : Val::MAGICBALL)
        stat(name) = utils::ZRFormulaUtil::getUpProperty(base.stat(name), base.level);
}

// Adds one item's bonuses on top of the current stats, so calling it twice counts the item twice.
// An id of 0 or less means an empty seat; an unknown id is logged and changes nothing.
void HeroData::updataEquipProperty(std::int32_t widgetid) {
    if (widgetid <= 0) return;
    auto w = WidgetData::hash.getValue(widgetid);
    if (!w) {
        engine::log::debug("装备添加属性错误");
        return;
    }
    for (auto name : Val::MAGICBALL)
        if (std::int32_t v = Stats::ref(*w, name); v > 0) stat(name) += v;
}

// Mirrors updataEquipProperty, with the same test for positive values, so the two cancel out as
// long as the item's stats stay the same in between.
void HeroData::subEquipProperty(std::int32_t widgetid) {
    if (widgetid <= 0) return;
    auto w = WidgetData::hash.getValue(widgetid);
    if (!w) return;
    for (auto name : Val::MAGICBALL)
        if (std::int32_t v = Stats::ref(*w, name); v > 0) stat(name) -= v;
}

// The seats are read from `heroInfo`, while the bonuses go to this hero.
void HeroData::updataEquipPropertys(const HeroData& heroInfo) {
    for (std::int32_t id : {heroInfo.seat1, heroInfo.seat2, heroInfo.seat3, heroInfo.seat4, heroInfo.seat5})
        updataEquipProperty(id);
}

// The order matters: the level step assigns the stats, so item bonuses added before it would be
// lost.
void HeroData::updataPropertys(const HeroData& base) {
    updataLvPropertys(base);
    updataEquipPropertys(base);
}

// A positive stored power wins; otherwise it is computed from the current stats, item bonuses
// included.
std::uint32_t HeroData::getPower() const {
    return power > 0 ? static_cast<std::uint32_t>(power) : Goods::powerOf(*this);
}

double HeroData::qualityArg(std::int32_t q) {
    auto row = HeroQualityData::hash.getValue(q);
    if (!row) throw engine::Error("hero quality table has no row for quality " + std::to_string(q));
    return row->arg;
}

// The gain per stat, in MAGICBALL order, at the current level: the grown value of the rescaled
// base minus the grown value of the present one. Item bonuses play no part.
HeroData::StatList HeroData::getNextPurgePropertys(std::int32_t nextQuality) const {
    auto base = managers::HeroDataMgr::instance()->getHeroInfo(id);
    double cur = qualityArg(quality), next = qualityArg(nextQuality);
    StatList out{};
    for (std::size_t i = 0; i < Val::MAGICBALL.size(); ++i) {
        std::int32_t b = base->stat(Val::MAGICBALL[i]);
        out[i] =
            utils::ZRFormulaUtil::getUpProperty(utils::ZRFormulaUtil::getNextPurgeDeff(b, cur, next), level) -
            utils::ZRFormulaUtil::getUpProperty(b, level);
    }
    return out;
}

void HeroData::updateQualityPropertys(std::int32_t qualityID) {
    auto base = managers::HeroDataMgr::instance()->getHeroInfo(id);
    double cur = qualityArg(quality), next = qualityArg(qualityID);
    for (auto name : Val::MAGICBALL) {
        std::int32_t nb = utils::ZRFormulaUtil::getNextPurgeDeff(base->stat(name), cur, next);
        // The rescaled value is kept in the base record, so later recomputations start from it.
        // `quality` is not changed here.
        base->stat(name) = nb;
        stat(name) = utils::ZRFormulaUtil::getUpProperty(nb, level);
    }
    // The loop replaced the stats with bare level values, so the worn items have to be added
    // again.
    updataEquipPropertys(*this);
}

HeroData::StatList HeroData::getNextStarPropertys(std::int32_t nextStar) const {
    auto base = managers::HeroDataMgr::instance()->getHeroInfo(id);
    auto row = HeroStarData::hash.getValue(type);
    if (!row) throw engine::Error("hero star table has no row for hero type " + std::to_string(type));
    auto stars = row->stars();
    // `nextStar` indexes the row's star list directly; the negative test comes first because the
    // cast would turn -1 into a huge index.
    if (nextStar < 0 || static_cast<std::size_t>(nextStar) >= stars.size())
        throw engine::Error("hero star table row " + std::to_string(type) + " has no star " +
                            std::to_string(nextStar));
    StatList out{};
    for (std::size_t i = 0; i < Val::MAGICBALL.size(); ++i) {
        std::int32_t b = base->stat(Val::MAGICBALL[i]);
        // Here the base difference is taken first and then grown by level, whereas the quality
        // version subtracts two grown values.
        out[i] = utils::ZRFormulaUtil::getUpProperty(
            utils::ZRFormulaUtil::getNextStarDeff(b, stars[static_cast<std::size_t>(nextStar)]) - b, level);
    }
    return out;
}

// A plain recomputation from the base record at the hero's level: the new stars and base values
// arrive with the next hero record.
void HeroData::updateStarPropertys(std::int32_t) {
    auto base = managers::HeroDataMgr::instance()->getHeroInfo(id);
    for (auto name : Val::MAGICBALL)
        stat(name) = utils::ZRFormulaUtil::getUpProperty(base->stat(name), level);
    updataEquipPropertys(*this);
}

// Clears only the items' own `equip` mark; the hero's seats keep their ids and its stats their
// bonuses.
void HeroData::unAllEquip() {
    for (std::int32_t id : {seat1, seat2, seat3, seat4, seat5})
        if (id != 0)
            if (auto w = WidgetData::hash.getValue(id)) w->equip = 0;
}

bool HeroData::isGet() const {
    for (auto t : getHeroList)
        if (t == type) return true;
    return false;
}

// The lowest-numbered skill slot that matches wins; the result is null when none does.
std::shared_ptr<SkillData> HeroData::powerSkill() const {
    for (std::int32_t sid : {skill1, skill2, skill3}) {
        if (sid == 0) continue;
        auto s = SkillData::getSkill(sid);
        if (s &&
            (s->trigger.find("die") != std::string::npos || s->trigger.find("wake") != std::string::npos))
            return s;
    }
    return nullptr;
}

std::int32_t HeroData::addSp() const {
    auto s = powerSkill();
    if (!s) return 0;
    // "die" is tested first, so it gives 100 even if the trigger also holds digits. Otherwise the
    // first run of digits counts: "wake50" gives 50, and a trigger without digits gives 0.
    if (s->trigger.find("die") != std::string::npos) return 100;
    std::size_t i = 0;
    while (i < s->trigger.size() && !std::isdigit(static_cast<unsigned char>(s->trigger[i]))) ++i;
    std::size_t j = i;
    while (j < s->trigger.size() && std::isdigit(static_cast<unsigned char>(s->trigger[j]))) ++j;
    return i == j ? 0 : com::data::Cell(s->trigger.substr(i, j - i)).toInt();
}

std::int32_t HeroData::callbackFrame() const {
    auto s = powerSkill();
    return s ? s->callbackFrame : 0;
}

std::vector<std::shared_ptr<WidgetData>> HeroData::getHeroCurrEquipList() const {
    std::vector<std::shared_ptr<WidgetData>> out;
    const std::int32_t seats[] = {seat1, seat2, seat3, seat4, seat5};
    for (std::int32_t n = 1; n <= 5; ++n) {
        // This is the owned item itself, not a copy, so the seat, sort and flag written below stay
        // on it after the call.
        auto w = seats[n - 1] != 0 ? WidgetData::hash.getValue(seats[n - 1]) : nullptr;
        if (!w) w = std::make_shared<WidgetData>();
        w->seat = n;
        // Seat 1 takes the hero's weapon sort, seats 2 to 4 take 13 to 15, and seat 5 takes 21.
        // Seat and sort are set before the best item is looked up, so an empty placeholder carries
        // its slot by then too.
        w->sort = n == 1 ? weapon : n <= 4 ? 11 + n : 21;
        auto best = w->getBestEquipByHero(*this);
        // True only if a best item exists and is not the one already worn.
        w->hasBestEquip = best && best->id != w->id;
        out.push_back(w);
    }
    return out;
}

}  // namespace game::data
