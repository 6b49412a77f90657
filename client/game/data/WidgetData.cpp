/*
 * Keeps the owned items in the shared `hash`, by instance id, and brings them in line with the
 * records passed in. The builders and the apply methods add, update or remove entries, while the
 * finders scan the same map and return the shared objects, not copies. Equipment also feeds its
 * wearer's stats through the hero roster, so a worn item's contribution is taken off before the
 * item changes and put back afterwards. Item stats include the mounted gems; strengthening
 * separates a gem share first so that it scales just the rest.
 */
#include "client/game/data/WidgetData.h"

#include <cmath>
#include "client/game/data/HeroData.h"
#include "client/game/data/Stats.h"
#include "client/game/data/Val.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/utils/DuzManager.h"

namespace game::data {

COM_DATA_FIELDS(WidgetData, Goods, equip, socketsNum, hasBestEquip)

std::shared_ptr<WidgetData> WidgetData::clone() const {
    auto w = cloneAs<WidgetData>();
    // `sockets` is not among the registered fields, so it is copied by hand here and in copyFrom.
    w->sockets = sockets;
    return w;
}

void WidgetData::copyFrom(const com::data::Record& value) {
    copy(value);
    if (auto* other = dynamic_cast<const WidgetData*>(&value)) sockets = other->sockets;
}

std::shared_ptr<WidgetData> WidgetData::getWidgetByType(std::int32_t type) {
    for (const auto& [k, w] : hash)
        if (w->type == type) return w;
    return nullptr;
}

// Accepts an item that is free or already worn by the hero with id `equip`; the first match in map
// order wins.
std::shared_ptr<WidgetData> WidgetData::getWidgetNoEquipByType(std::int32_t type, std::int32_t equip) {
    for (const auto& [k, w] : hash)
        if (w->type == type && (w->equip == 0 || w->equip == equip)) return w;
    return nullptr;
}

std::shared_ptr<WidgetData> WidgetData::getCanEquipWidgetByType(std::int32_t type) {
    for (const auto& [k, w] : hash)
        if (w->type == type && w->equip == 0) return w;
    return nullptr;
}

// Adds up the piles of all stacks of the type, since one type can be held under several instance
// ids.
std::int32_t WidgetData::pileByType(std::int32_t type) {
    std::int32_t n = 0;
    for (const auto& [k, w] : hash)
        if (w->type == type) n += w->pile;
    return n;
}

std::vector<std::shared_ptr<WidgetData>> WidgetData::getBySort(std::int32_t sort, std::int32_t tab) {
    std::vector<std::shared_ptr<WidgetData>> out;
    for (const auto& [k, w] : hash)
        if (w->sort == sort && w->tab == tab) out.push_back(w);
    return out;
}

// Returns the value of the first socket whose gem names this stat, or 0 when no gem does. A socket
// whose id is not in the item table is skipped.
std::int32_t WidgetData::gemShare(std::string_view stat) const {
    for (const auto& s : sockets) {
        auto gem = Goods::goods.getValue(s.id);
        if (gem && Val::statOfMagicIndex(gem->magicIndex) == stat) return s.value;
    }
    return 0;
}

// `rise` is a factor, not an increment. With attack 130, a gem share of 30 and rise 1.25, the base
// 100 gains ceil(125 - 100) = 25, and the gem goes back on top: 155.
void WidgetData::addStrengthen(double rise) {
    for (std::string_view name : {"attack", "hp"}) {
        std::int32_t g = gemShare(name);
        double v = Stats::ref(*this, name) - g;
        v = v + std::ceil(v * rise - v);
        Stats::ref(*this, name) = com::data::number::toInt32(v + g);
    }
}

// Undoes addStrengthen with the same factor: 155 less the gem's 30 is 125, ceil(125 - 125 / 1.25)
// = 25 comes off, and 100 + 30 gives 130 again. `rise` must not be 0, as it divides.
void WidgetData::removeStrengthen(double rise) {
    for (std::string_view name : {"attack", "hp"}) {
        std::int32_t g = gemShare(name);
        double v = Stats::ref(*this, name) - g;
        v = v - std::ceil(v - v / rise);
        Stats::ref(*this, name) = com::data::number::toInt32(v + g);
    }
}

// Returns just the bonus that addStrengthen would add, leaving the item unchanged: 25 in the
// example there.
std::int32_t WidgetData::getStrengthenValue(std::string_view key, double rise) const {
    double v = Stats::ref(*this, key) - gemShare(key);
    return com::data::number::toInt32(std::ceil(v * rise - v));
}

std::int32_t WidgetData::propertyValue() const {
    return com::data::number::toInt32(utils::DuzManager::jewelry_upgrade(control2, level));
}

void WidgetData::createProps(const std::vector<GameGoodsVo>& props) {
    for (const auto& r : props) {
        auto tpl = Goods::goods.getValue(r.type);
        // With an unknown type the template is null and the item starts from default values. A new
        // object is built even if the id is already held.
        auto w = std::make_shared<WidgetData>(tpl.get());
        w->id = r.id;
        w->type = r.type;
        w->pile = r.pile;
        w->exp = r.exp;
        w->level = r.level;
        hash.put(w->id, w);
    }
}

void WidgetData::createEquip(const std::vector<GameEquipVo>& equip) {
    auto roster = managers::HeroDataMgr::instance();
    for (const auto& r : equip) {
        // An item already held is updated in place, so pointers to it elsewhere see the new
        // values.
        auto w = hash.getValue(r.id);
        if (!w) w = std::make_shared<WidgetData>(Goods::goods.getValue(r.type).get());
        // `w->equip` still names the old wearer here. Its stats must be reduced before the fields
        // below are overwritten, or the amount taken off would no longer match what was added.
        if (w->equip > 0)
            if (auto wearer = roster->hash.getValue(w->equip)) wearer->subEquipProperty(w->id);
        w->pile = 1;
        w->id = r.id;
        w->type = r.type;
        w->equip = r.equip;
        w->level = r.level;
        w->socketsNum = r.socketsNum;
        // Stats are assigned from the record before the gems are added, so repeated updates do not
        // pile up gem values. A record attack of 100 with a gem of 30 gives 130 each time.
        for (auto name : Val::MAGICBALL) Stats::ref(*w, name) = Stats::ref(r, name);
        w->sockets = r.sockets;
        hash.put(w->id, w);
        for (const auto& s : w->sockets) {
            auto gem = Goods::goods.getValue(s.id);
            auto stat = gem ? Val::statOfMagicIndex(gem->magicIndex) : std::string_view();
            if (!stat.empty()) Stats::ref(*w, stat) += s.value;
        }
        // The wearer receives just the id, so the item must be complete and in `hash` by now. The
        // wearer may differ from the one above.
        if (w->equip > 0)
            if (auto wearer = roster->hash.getValue(w->equip)) wearer->updataEquipProperty(w->id);
    }
}

void WidgetData::removeWidget(std::int32_t id) {
    auto roster = managers::HeroDataMgr::instance();
    for (const auto& [k, hero] : roster->hash) {
        bool worn = false;
        for (std::int32_t n = 1; n <= 5; ++n)
            if (hero->itemSeat(n) == id) {
                // Stats come off once, even if the id sits in several seats, and before the seat
                // is cleared.
                if (!worn) hero->subEquipProperty(id);
                worn = true;
                hero->itemSeat(n) = 0;
            }
        // The roster's second map holds its own record under the same key; its seats are cleared
        // without touching stats.
        if (auto base = roster->map.getValue(k))
            for (std::int32_t n = 1; n <= 5; ++n)
                if (base->itemSeat(n) == id) base->itemSeat(n) = 0;
    }
    // Removed last, because subEquipProperty above gets nothing but the id.
    hash.remove(id);
}

void WidgetData::applyDelGoods(std::int32_t id, std::int32_t pile) {
    if (pile == 0) {
        // Only equipment ids (above 100000) sit in a hero's first four seats; the stats are the server's.
        if (id > 100000)
            for (const auto& [k, hero] : managers::HeroDataMgr::instance()->hash)
                for (std::int32_t n = 1; n <= 4; ++n)
                    if (hero && hero->itemSeat(n) == id) hero->itemSeat(n) = 0;
        hash.remove(id);
        return;
    }
    // An id that is not held is ignored.
    if (auto w = hash.getValue(id)) w->pile = pile;
}

void WidgetData::applyGoodsChange(const GameGoodsVo& r) {
    // A used-up stack leaves the bag only: seats and stats are the server's to push.
    if (r.pile == 0) {
        hash.remove(r.id);
        return;
    }
    // A held item changes its pile and nothing else; an id not yet held is built in full by
    // createProps.
    if (auto w = hash.getValue(r.id)) {
        w->pile = r.pile;
        return;
    }
    createProps({r});
}

std::shared_ptr<WidgetData> WidgetData::getBestEquipByHero(const HeroData& heroData) const {
    std::shared_ptr<WidgetData> best;
    // The search starts from this item's own power and needs a strictly higher one, so null means
    // that nothing suitable beats it. On a tie the earlier find stays.
    std::uint32_t bestCombat = Combat();
    for (const auto& [k, w] : hash) {
        if (w->limitLevel > heroData.level || w->type < 100000 || w->seat != seat) continue;
        // Seat 1 is the weapon seat: the item's sort must match the hero's weapon kind.
        if (seat == 1 && w->sort != heroData.weapon) continue;
        if (seat == 5 && w->type == type) continue;
        // Items worn by another hero are passed over; free ones and this hero's own remain
        // candidates.
        if (w->equip != 0 && w->equip != heroData.id) continue;
        if (w->Combat() > bestCombat) {
            best = w;
            bestCombat = w->Combat();
        }
    }
    return best;
}

}  // namespace game::data
