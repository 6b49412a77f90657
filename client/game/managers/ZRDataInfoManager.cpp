/*
 * Holds a manager's commands as decimal strings and adds or removes the manager on the hub under
 * each of them; commands must be listed before initObserver, which registers just what is there.
 */
#include "client/game/managers/ZRDataInfoManager.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace game::managers {

void ZRDataInfoManager::pushProcotol(std::int32_t procotol) {
    if (procotol == 0) throw engine::Error("[ZRDataInfoManager.pushProcotol]  This Procotol For Zero!");
    std::string name = std::to_string(procotol);
    if (std::find(downProcotols.begin(), downProcotols.end(), name) != downProcotols.end())
        throw engine::Error("[ZRDataInfoManager.pushProcotol] The DownProcotols Has this Procotol:" + name);
    downProcotols.push_back(name);
}

void ZRDataInfoManager::initObserver() {
    if (!hub) return;
    // Needs an owning shared_ptr, so this cannot run from a constructor.
    auto self = shared_from_this();
    for (const auto& name : downProcotols) hub->addObserver(name, self);
}

void ZRDataInfoManager::removeObserver() {
    // Swapping first empties the list even without a hub, and the loop then walks a private copy.
    std::vector<std::string> names;
    names.swap(downProcotols);
    if (!hub) return;
    for (const auto& name : names) hub->removeObserver(name, this);
}

}  // namespace game::managers
