/*
 * Keeps one shared tavern state per login and answers small questions about its lists.
 * installReset ties reset to the player-model reset, after which the next instance() call builds a
 * new, empty object.
 */
#include "client/game/view/tavern/TavernData.h"

#include <algorithm>

#include "client/com/singleton/Singleton.h"
#include "client/game/managers/GameMgr.h"

namespace game::view::tavern {

std::shared_ptr<TavernData> TavernData::instance() {
    return com::singleton::Singleton::getInstance<TavernData>();
}

void TavernData::reset() {
    // Asking first avoids creating an instance merely to drop it.
    if (com::singleton::Singleton::hasInstance<TavernData>()) {
        // A countdown left running must not write into the fields of a later login.
        auto old = instance();
        old->fushData1->unbind();
        old->fushData2->unbind();
    }
    com::singleton::Singleton::remove<TavernData>();
}

void TavernData::installReset() {
    // The connection outlives the call, so repeated installs add no second handler while it is
    // connected.
    static engine::Connection hooked;
    if (hooked.connected()) return;
    hooked = managers::GameMgr::instance()->onReset.add([] { reset(); });
}

TavernData::Mercenary TavernData::GetMercenarDataById(std::uint32_t id) const {
    // The record's id passes through a signed 32-bit value first, so an id of -1 is found by
    // 4294967295.
    for (const auto& m : MercenaryList)
        if (m && static_cast<std::uint32_t>(static_cast<std::int32_t>(m->id)) == id) return m;
    return nullptr;
}

std::int32_t TavernData::hasSoul() const {
    return static_cast<std::int32_t>(std::count_if(heroSoulVector.begin(), heroSoulVector.end(),
                                                   [](const Soul& s) { return s && s->type == 0; }));
}

bool TavernData::isLock() const {
    return std::any_of(heroList.begin(), heroList.end(), [](const Offer& o) { return o && o->lock == 1; });
}

}  // namespace game::view::tavern
