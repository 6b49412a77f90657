#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/signal/Delegate.h"

namespace game::manager {

// Callbacks under text keys. A callback gets the arguments of executeFunction as a list; identity is
// that of engine::Delegate (object + member function, free function, or one callable and its copies),
// so one function stands at most once under a key.
class ZRFunctionManager {
public:
    using Args = std::vector<std::any>;
    using Callback = engine::Delegate<const Args&>;

    // One entry; isWeak marks a one-shot callback.
    struct ZRFunctionData {
        std::string key;
        Callback callBack;
        bool isWeak = false;
    };

    ZRFunctionManager() = delete;

    static void registerFunction(const std::string& key, const Callback& callBack, bool isWeak = false);
    // Runs the key's callbacks over a copy of its list; an error goes to the caller and the rest of the
    // run is skipped.
    template <class... A>
    static void executeFunction(const std::string& key, A&&... args) {
        execute(key, Args{std::any(std::forward<A>(args))...}, false);
    }
    // The same from a main-loop entry: each callback runs in its own catch, errors are logged.
    template <class... A>
    static void executeFunctionGuarded(const std::string& key, A&&... args) {
        execute(key, Args{std::any(std::forward<A>(args))...}, true);
    }
    // An empty callback removes the key with all its callbacks.
    static void removeFunction(const std::string& key, const Callback& callBack = {});
    // Lists the registry through the logger's info level.
    static void checkRegisterFunction();

    static bool hasFunction(const std::string& key, const Callback& callBack);
    static std::size_t count(const std::string& key);
    // Empties the registry (tests and tools).
    static void clear();

private:
    static std::map<std::string, std::vector<ZRFunctionData>>& registry();
    static void execute(const std::string& key, const Args& args, bool guarded);
};

}  // namespace game::manager
