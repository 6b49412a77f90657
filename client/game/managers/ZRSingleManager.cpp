/*
 * Creates the four info managers through factories set beforehand and passes account resets and
 * hub removal on to them. A factory that is unset at initialize() leaves its field null, which
 * clears() and destory() skip.
 */
#include "client/game/managers/ZRSingleManager.h"

#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/Singleton.h"
#include "engine/core/Error.h"

namespace game::managers {

namespace {
// The chat store, the rank-list cache, the stage and arena state.
const com::singleton::AccountState infoManagers{"ZRSingleManager", [] {
                                                    // clears() throws without a holder, so an account
                                                    // reset before initialize() has to be filtered out
                                                    // here.
                                                    if (ZRSingleManager::instance())
                                                        ZRSingleManager::clears();
                                                }};
}  // namespace

std::shared_ptr<ZRSingleManager> ZRSingleManager::instance() {
    using com::singleton::Singleton;
    // Asking hasInstance first keeps a mere lookup from creating the holder, which initialize()
    // relies on to detect its first call.
    return Singleton::hasInstance<ZRSingleManager>() ? Singleton::getInstance<ZRSingleManager>() : nullptr;
}

void ZRSingleManager::initialize() {
    if (instance()) return;
    // The holder is registered before the factories run, so instance() already answers inside them
    // while fields may still be null.
    auto h = com::singleton::Singleton::getInstance<ZRSingleManager>();
    auto make = [](const Factory& f) { return f ? f() : nullptr; };
    h->pvpInfoManager = make(factories.pvp);
    h->messageInfoManager = make(factories.message);
    h->rankListInfoManager = make(factories.rankList);
    h->tollgateInfoManager = make(factories.tollgate);
}

void ZRSingleManager::clears() {
    auto h = instance();
    if (!h) throw engine::Error("[ZRSingleManager.clears]dataManager is Empty!");
    for (const auto& m :
         {h->messageInfoManager, h->rankListInfoManager, h->tollgateInfoManager, h->pvpInfoManager})
        if (m) m->clears();
}

void ZRSingleManager::destory() {
    auto h = instance();
    if (!h) return;
    for (const auto& m :
         {h->messageInfoManager, h->rankListInfoManager, h->tollgateInfoManager, h->pvpInfoManager})
        if (m) m->destory();
}

}  // namespace game::managers
