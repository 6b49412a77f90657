/*
 * Keeps the player's heroes in two maps under the same id, the live hero in hash and its base
 * record in map, and derives everything else from them. Server records come in through init or
 * create and both end in build, which fills the two maps together. The line-up queries and totals
 * read the seat of each live hero, and the named callbacks registered by init change heroes in
 * place. Battle units are clones stored by seat in battleHeros, so their hp and id can change
 * without touching the roster.
 */
#include "client/game/managers/HeroDataMgr.h"

#include "client/game/net/data/s/SBattle.h"

#include <cmath>
#include <regex>

#include "client/com/data/TableRows.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroTotalData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "engine/core/Error.h"

namespace game::managers {

namespace {
// The three maps are emptied in place, so the manager and its registered callbacks stay usable for
// the next account. The slot prices in list_heroGrid come from a table, not from the account, and
// are kept.
const com::singleton::AccountState roster{"HeroDataMgr", [] {
                                              auto m = HeroDataMgr::instance();
                                              m->hash.clear();
                                              m->map.clear();
                                              m->battleHeros.clear();
                                          }};
}  // namespace

using data::HeroData;

std::shared_ptr<HeroDataMgr> HeroDataMgr::instance() {
    return com::singleton::Singleton::getInstance<HeroDataMgr>();
}

void HeroDataMgr::initGridCostList(const engine::ByteArray& bytes) {
    com::data::TableRows::forEach(bytes, [](const com::data::TableRows::Cells& obj) {
        list_heroGrid.put(obj.get("id").toInt(), obj.get("money").toInt());
    });
}

// Fills both maps from one server record: hash gets the hero with computed properties, map gets
// the plain record those properties are computed from.
void HeroDataMgr::build(const HeroData& record, bool fromAllHeroes) {
    // The all-heroes push builds every hero from its template; a new-hero push rebuilds in place.
    Hero hero = fromAllHeroes ? nullptr : hash.getValue(record.id);
    // A type without a template still yields a hero, starting from a blank HeroData, so no record
    // is dropped.
    if (!hero) {
        auto tpl = HeroData::hero.getValue(record.type);
        hero = tpl ? tpl->cloneAs<HeroData>() : std::make_shared<HeroData>();
    }
    // The base is an object of its own, so recomputing the live hero cannot alter the numbers it
    // starts from.
    auto base = std::make_shared<HeroData>();
    base->copy(record);
    base->id = record.id;
    hero->id = record.id;
    hero->type = record.type;
    hero->seat = record.seat;
    hero->quality = record.quality;
    hero->level = record.level;
    hero->exp = record.exp;
    hero->foster = record.foster;
    for (auto name : data::Val::MAGICBALL) hero->stat(name) = record.stat(name);
    for (std::int32_t n = 1; n <= 5; ++n) hero->itemSeat(n) = record.itemSeat(n);
    hero->heroPrototype = record.cloneAs<HeroData>();
    // On the new-hero path the team stays whatever the existing hero or the template carries.
    if (fromAllHeroes) hero->team = 1;
    hash.put(hero->id, hero);
    map.put(hero->id, base);
    // This runs last, once level, quality, foster, magic balls and item seats are already on the
    // hero.
    hero->updataPropertys(*base);
}

void HeroDataMgr::init(const std::vector<Hero>& heroes) {
    for (const auto& h : heroes)
        if (h) build(*h, true);
    registerCallbacks();
}

// The callbacks hold a raw pointer to this object, so they have to leave the function table before
// it is gone, or a later event would call into freed memory.
HeroDataMgr::~HeroDataMgr() {
    using manager::ZRFunctionManager;
    using manager::ZRGlobalDef;
    ZRFunctionManager::removeFunction(ZRGlobalDef::UPDATA_LEVEL_HEROS, {this, &HeroDataMgr::onLevelHeros});
    ZRFunctionManager::removeFunction(ZRGlobalDef::UPDATA_QUALITY_HERO, {this, &HeroDataMgr::onQualityHero});
    ZRFunctionManager::removeFunction(ZRGlobalDef::UPDATA_STAR_HERO, {this, &HeroDataMgr::onStarHero});
}

void HeroDataMgr::registerCallbacks() {
    using manager::ZRFunctionManager;
    using manager::ZRGlobalDef;
    // A callback already listed under its key is not listed again.
    ZRFunctionManager::registerFunction(ZRGlobalDef::UPDATA_LEVEL_HEROS, {this, &HeroDataMgr::onLevelHeros});
    ZRFunctionManager::registerFunction(ZRGlobalDef::UPDATA_QUALITY_HERO,
                                        {this, &HeroDataMgr::onQualityHero});
    ZRFunctionManager::registerFunction(ZRGlobalDef::UPDATA_STAR_HERO, {this, &HeroDataMgr::onStarHero});
}

namespace {
// The pointer form of any_cast gives null on a type mismatch instead of throwing, so an event with
// no argument or another type is ignored. The type must match exactly, and only the first argument
// is read.
template <class T>
const T* argument(const std::vector<std::any>& args) {
    return args.empty() ? nullptr : std::any_cast<T>(&args.front());
}
}  // namespace

void HeroDataMgr::onLevelHeros(const std::vector<std::any>& args) {
    if (const auto* change = argument<LevelChange>(args)) updataLevelHero(change->id, change->level);
}

void HeroDataMgr::onQualityHero(const std::vector<std::any>& args) {
    if (const auto* hero = argument<Hero>(args); hero && *hero) updataQualityHero(**hero);
}

void HeroDataMgr::onStarHero(const std::vector<std::any>& args) {
    if (const auto* hero = argument<Hero>(args); hero && *hero) updataStarHero(**hero);
}

void HeroDataMgr::create(const HeroData& record) {
    build(record, false);
}

// Returns the stored base record, not the live hero. The pointer is shared, so a caller that wants
// to change values must clone it first, as updataLevelHero does.
HeroDataMgr::Hero HeroDataMgr::getHeroInfo(std::int32_t id) const {
    auto base = map.getValue(id);
    if (!base)
        throw engine::Error("[HeroDataManager.getHeroInfo] Can't Find The Hero ID:" + std::to_string(id));
    return base;
}

std::int32_t HeroDataMgr::getHerosMaxLv() const {
    std::int32_t lv = 0;
    for (const auto& [k, h] : hash) lv = std::max(lv, h->level);
    return lv;
}

// Null for an empty roster. The comparison is strict, so among equal levels the first one in the
// map's order wins.
HeroDataMgr::Hero HeroDataMgr::getMaxLevelHero() const {
    Hero best;
    for (const auto& [k, h] : hash)
        if (!best || h->level > best->level) best = h;
    return best;
}

// A seat above 0 means the hero is in the line-up. getFreeBattleHero tests the exact opposite, so
// each hero is in one of the two lists.
std::vector<HeroDataMgr::Hero> HeroDataMgr::getOnBattleHero() const {
    std::vector<Hero> out;
    for (const auto& [k, h] : hash)
        if (h->seat > 0) out.push_back(h);
    return out;
}

std::vector<HeroDataMgr::Hero> HeroDataMgr::getFreeBattleHero() const {
    std::vector<Hero> out;
    for (const auto& [k, h] : hash)
        if (h->seat <= 0) out.push_back(h);
    return out;
}

std::int32_t HeroDataMgr::getOnBattleHeroCount() const {
    return static_cast<std::int32_t>(getOnBattleHero().size());
}

// Each bound is the first progress value of the next size: 5 gives 1 slot, 6 gives 2, 36 gives 4
// and 37 gives 5. The 64-bit parameter lets the wrapped unsigned value from seatTollgeteId arrive
// as a large positive number.
std::int32_t HeroDataMgr::seatMaxFor(std::int64_t p) {
    if (p < 6) return 1;
    if (p < 11) return 2;
    if (p < 21) return 3;
    if (p < 37) return 4;
    return 5;
}

std::int32_t HeroDataMgr::seatMax() const {
    return seatMaxFor(GameMgr::instance()->tollgateID);
}

// Line-up size one step back when the last battle was won, or, with no battle result, when isPass
// is set. With tollgateID 6 and a win it looks up 5 and gives 1 slot, where seatMax gives 2.
std::int32_t HeroDataMgr::seatTollgeteId() const {
    auto g = GameMgr::instance();
    bool back = g->sBattle ? std::int32_t{g->sBattle->success} == 1 : g->isPass;
    // The progress is an unsigned value: 0 - 1 wraps to the top and gives the full line-up.
    std::uint32_t p = static_cast<std::uint32_t>(g->tollgateID) - (back ? 1u : 0u);
    return seatMaxFor(p);
}

// The line-up also counts as full when no hero is left to add: with 4 slots, 3 heroes placed and
// none free, this is true.
bool HeroDataMgr::isMaxBattle() const {
    std::int32_t on = getOnBattleHeroCount();
    std::int32_t free = static_cast<std::int32_t>(getFreeBattleHero().size());
    std::int32_t max = seatMax();
    return on == max || (on < max && free == 0);
}

// Finds the row whose maxcount equals the wanted line-up size, capped at 5. Without such a row the
// answer is the id 5.
std::int32_t HeroDataMgr::getOpenTollgateId(std::uint32_t heroNum) const {
    heroNum = std::min<std::uint32_t>(heroNum, 5);
    for (const auto& [k, row] : data::HeroTotalData::hash)
        if (row->maxcount == heroNum) return row->id;
    return 5;
}

std::uint32_t HeroDataMgr::getPower() const {
    std::uint32_t sum = 0;
    for (const auto& h : getOnBattleHero()) sum += h->getPower();
    return sum;
}

// The field is looked up by name on each line-up hero and read as an integer; benched heroes do
// not count.
std::int32_t HeroDataMgr::getAllHeroFieldByType(std::string_view type) const {
    std::int32_t sum = 0;
    for (const auto& h : getOnBattleHero()) sum += h->fields().get(*h, type).toInt();
    return sum;
}

// Goes through the five item seats of each line-up hero; a seat value that finds no widget adds
// nothing.
std::int32_t HeroDataMgr::getAllHeroEquipFieldByType(std::string_view type) const {
    std::int32_t sum = 0;
    for (const auto& h : getOnBattleHero())
        for (std::int32_t n = 1; n <= 5; ++n)
            if (auto w = data::WidgetData::hash.getValue(h->itemSeat(n)))
                sum += w->fields().get(*w, type).toInt();
    return sum;
}

// Goes one level deeper than the equipment sum: the named field is read from the gems in the
// widgets' sockets, and a socket id without goods is skipped.
std::int32_t HeroDataMgr::getAllHeroEquipGemFieldByType(std::string_view type) const {
    std::int32_t sum = 0;
    for (const auto& h : getOnBattleHero())
        for (std::int32_t n = 1; n <= 5; ++n)
            if (auto w = data::WidgetData::hash.getValue(h->itemSeat(n)))
                for (const auto& s : w->sockets)
                    if (auto gem = data::Goods::goods.getValue(s.id))
                        sum += gem->fields().get(*gem, type).toInt();
    return sum;
}

// Adds up the bonuses of skills whose command contains "add_hp" and whose trigger contains "init",
// taking the first number in the command. The bonuses are summed, not multiplied: 1000 hp with
// 0.25 and 0.5 gives 1000 * 1.75 = 1750.
std::int32_t HeroDataMgr::bonusHp(const HeroData& unit) {
    // Static, so the pattern is compiled once and not for every unit.
    static const std::regex number(R"(\d+(\.\d+)?)");
    double factor = 1;
    for (std::int32_t sid : {unit.skill1, unit.skill2, unit.skill3}) {
        if (sid <= 0) continue;
        auto s = data::SkillData::getSkill(sid);
        if (!s || s->cmd.find("add_hp") == std::string::npos || s->trigger.find("init") == std::string::npos)
            continue;
        std::smatch m;
        if (std::regex_search(s->cmd, m, number)) factor += std::stod(m.str());
    }
    return com::data::number::toInt32(unit.hp * factor);
}

// The clone's id becomes its seat, so the roster hero is looked up with the id of the argument.
// Seats 10 to 19 are team 1 and others team 2: 13 / 10 is 1, 23 / 10 is 2.
void HeroDataMgr::createHero(const HeroData& hero) {
    auto unit = hero.cloneAs<HeroData>();
    unit->id = unit->seat;
    unit->hp = unit->currenthp = bonusHp(*unit);
    unit->sourceHero = hash.getValue(hero.id);
    unit->team = unit->seat / 10 == 1 ? 1 : 2;
    battleHeros.put(unit->seat, unit);
}

// Each pair holds a monster id and a position; position 3 becomes seat 23. Ids without a template
// are skipped.
void HeroDataMgr::createMonsters(const data::TollgateData& tollgate) {
    for (const auto& pair : tollgate.monsters) {
        auto tpl = data::MonsterData::monster.getValue(data::TableCells::at(pair, 0));
        if (!tpl) continue;
        auto unit = tpl->cloneAs<HeroData>();
        unit->hp = unit->currenthp = bonusHp(*unit);
        unit->id = unit->seat = data::TableCells::at(pair, 1) + 20;
        unit->team = 2;
        battleHeros.put(unit->seat, unit);
    }
}

// With type 0 a record is tried as a monster first and falls back to a hero when no monster has
// that type; other types go straight to createBattleHeros.
void HeroDataMgr::createRival(const std::vector<RivalRecord>& heros, std::int32_t type) {
    if (heros.empty()) throw engine::Error("[Error!] createRival: the rival has no heroes");
    for (const auto& r : heros) {
        auto tpl = type == 0 ? data::MonsterData::monster.getValue(r.type) : nullptr;
        if (!tpl) {
            createBattleHeros(r);
            continue;
        }
        auto unit = tpl->cloneAs<HeroData>();
        unit->level = r.level;
        unit->hp = r.hp;
        unit->seat1 = r.weapon;
        // bonusHp reads hp, so the record's hp must already be set. The bonus goes into currenthp,
        // while hp keeps the record's value.
        unit->currenthp = bonusHp(*unit);
        unit->id = unit->seat = r.seat;
        unit->team = 2;
        battleHeros.put(unit->seat, unit);
    }
}

void HeroDataMgr::createBattleHeros(const RivalRecord& r) {
    auto tpl = HeroData::hero.getValue(r.type);
    auto unit = tpl ? tpl->cloneAs<HeroData>() : std::make_shared<HeroData>();
    unit->type = r.type;
    unit->level = r.level;
    unit->hp = r.hp;
    unit->seat1 = r.weapon;
    unit->id = unit->seat = r.seat;
    unit->team = 2;
    unit->currenthp = bonusHp(*unit);
    battleHeros.put(unit->seat, unit);
}

// Percentage by how far hp has fallen from oldHp towards a floor of addSp percent of it. With
// oldHp 1000, addSp 20 and 600 hp left, a is 400 and b is 800, which gives 50. At 200 hp or less
// it is 100.
std::int32_t HeroDataMgr::heroSpPercent(HeroData& u) {
    double r = u.addSp() / 100.0;
    // Stored on the unit at the first call, so later calls measure from the same start even if hp
    // changes.
    if (u.oldHp <= 0) u.oldHp = u.hp;
    double h0 = u.oldHp;
    double a = u.currenthp - h0 * r;
    double b = h0 - h0 * r;
    double charge;
    if (a <= 0)
        charge = 1;
    else {
        double q = a / b;
        charge = q <= 0 ? 1 : 1 - q;
    }
    double pct = charge * 100;
    // b is 0 when addSp is 100, and the division can then give infinity, which must not be cast to
    // an integer.
    return std::isfinite(pct) ? static_cast<std::int32_t>(std::trunc(pct)) : 0;
}

// Recomputes from a clone carrying the new level, so the record in map is left as it was. An
// unknown id is ignored before getHeroInfo could throw.
void HeroDataMgr::updataLevelHero(std::int32_t id, std::int32_t level) {
    auto hero = hash.getValue(id);
    if (!hero) return;
    auto base = getHeroInfo(id)->cloneAs<HeroData>();
    base->level = level;
    hero->updataPropertys(*base);
}

// Works on the hero object passed in, without a lookup by id. The quality field is written after
// the update, so during that call it still holds the old value; updataStarHero keeps the same
// order for foster.
void HeroDataMgr::updataQualityHero(HeroData& hero) {
    std::int32_t q = hero.getUpQuality();
    hero.updateQualityPropertys(q);
    hero.quality = q;
}

void HeroDataMgr::updataStarHero(HeroData& hero) {
    std::int32_t s = hero.getUpStar();
    hero.updateStarPropertys(s);
    hero.foster = s;
}

}  // namespace game::managers
