/*
 * Keeps lists of callbacks under text keys in one process-wide map and runs a key's list on
 * request. Registration refuses duplicates, and execute drops one-shot and expired callbacks
 * through removeFunction, which also deletes a key once its list is empty. A flag outlives the
 * map, so removals during process exit do not touch it.
 */
#include "client/game/manager/ZRFunctionManager.h"

#include <algorithm>
#include <exception>

#include "client/game/utils/ZRLogger.h"
#include "engine/core/Log.h"

namespace game::manager {

namespace {

// Set when the registry is destroyed at exit: owners that go later (singletons) remove nothing then.
bool registryGone = false;

}  // namespace

std::map<std::string, std::vector<ZRFunctionManager::ZRFunctionData>>& ZRFunctionManager::registry() {
    struct Registry {
        std::map<std::string, std::vector<ZRFunctionData>> functions;
        // Sets the flag that removeFunction checks before it calls registry().
        ~Registry() { registryGone = true; }
    };
    static Registry r;
    return r.functions;
}

void ZRFunctionManager::registerFunction(const std::string& key, const Callback& callBack, bool isWeak) {
    if (!callBack) return;
    auto& list = registry()[key];
    // A repeated registration changes nothing, so the isWeak of the first one stays in force.
    for (const auto& e : list)
        if (e.callBack == callBack) return;
    list.push_back(ZRFunctionData{key, callBack, isWeak});
}

void ZRFunctionManager::execute(const std::string& key, const Args& args, bool guarded) {
    auto it = registry().find(key);
    if (it == registry().end() || it->second.empty()) return;
    // Callbacks may register or remove entries while they run, which would invalidate iterators
    // into the live list. With the copy, a callback added during the run waits for the next one,
    // and one removed during the run is still called in this one.
    const auto copy = it->second;
    for (const auto& entry : copy) {
        bool ran = true;
        if (!guarded) {
            // An exception here leaves the loop, so the later callbacks do not run.
            ran = entry.callBack(args);
        } else {
            try {
                ran = entry.callBack(args);
            } catch (const std::exception& e) {
                engine::log::error("callback '" + key + "': " + e.what());
                // Goes on to the next callback and skips the removal below, so an entry that threw
                // stays registered.
                continue;
            } catch (...) {
                engine::log::error("callback '" + key + "': unknown error");
                continue;
            }
        }
        // An expired callback (its owner is gone) leaves the registry too.
        if (entry.isWeak || !ran) removeFunction(key, entry.callBack);
    }
}

void ZRFunctionManager::removeFunction(const std::string& key, const Callback& callBack) {
    if (registryGone) return;
    auto it = registry().find(key);
    if (it == registry().end()) return;
    auto& list = it->second;
    // An empty callback drops the whole key, whatever its list holds.
    if (list.empty() || !callBack) {
        registry().erase(it);
        return;
    }
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.callBack == callBack; });
    if (found != list.end()) list.erase(found);
    // Erasing the emptied key keeps checkRegisterFunction's output to keys that still have
    // callbacks.
    if (list.empty()) registry().erase(it);
}

void ZRFunctionManager::checkRegisterFunction() {
    for (const auto& [key, list] : registry()) {
        game::utils::ZRLogger::info("[ZRFunctionManager.checkRegisterFunction]", key);
        game::utils::ZRLogger::info("[ZRFunctionManager.checkRegisterFunction]", key,
                                    "_____Length:", list.size());
    }
}

bool ZRFunctionManager::hasFunction(const std::string& key, const Callback& callBack) {
    auto it = registry().find(key);
    if (it == registry().end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& e) { return e.callBack == callBack; });
}

std::size_t ZRFunctionManager::count(const std::string& key) {
    // find instead of operator[], so that asking about an unknown key does not create it.
    auto it = registry().find(key);
    return it == registry().end() ? 0 : it->second.size();
}

void ZRFunctionManager::clear() {
    registry().clear();
}

}  // namespace game::manager
