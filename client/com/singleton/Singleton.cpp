/*
 * Stores one shared instance per class behind a single mutex, together with the order in which
 * classes were registered. getInstance looks up first and constructs outside the lock, so a
 * constructor may itself ask for other singletons although the mutex is not recursive.
 */
#include "client/com/singleton/Singleton.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace com::singleton {

namespace {
struct Registry {
    std::mutex lock;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
    // Registration order, which the unordered map cannot give. It must change together with
    // `instances`, since the count and the name list are read from here.
    std::vector<std::type_index> order;
};
Registry& registry() {
    static Registry r;
    return r;
}
std::string demangle(const char* name) {
    int status = 0;
    // The demangled name is malloc'ed and must be freed; on failure the raw name is used and free
    // gets null.
    char* s = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && s ? s : name;
    std::free(s);
    return out;
}
}  // namespace

std::shared_ptr<void> Singleton::find(std::type_index t) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    auto it = r.instances.find(t);
    return it == r.instances.end() ? nullptr : it->second;
}

std::shared_ptr<void> Singleton::add(std::type_index t, std::shared_ptr<void> p) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    // If two threads both built an instance, try_emplace keeps the first and the second caller
    // receives that one; its own object dies with `p`, after the guard is released.
    auto [it, added] = r.instances.try_emplace(t, std::move(p));
    if (added) r.order.push_back(t);
    return it->second;
}

void Singleton::remove(std::type_index t) {
    auto& r = registry();
    std::shared_ptr<void> gone;  // destroyed after the lock is released: its destructor may use the registry
    std::lock_guard guard(r.lock);
    auto it = r.instances.find(t);
    if (it == r.instances.end()) return;
    gone = std::move(it->second);
    r.instances.erase(it);
    // Without this, registering the class again would list it twice.
    r.order.erase(std::remove(r.order.begin(), r.order.end(), t), r.order.end());
}

std::vector<std::string> Singleton::instanceNameList() {
    std::vector<std::string> out;
    auto& r = registry();
    std::lock_guard guard(r.lock);
    for (const auto& t : r.order) out.push_back(demangle(t.name()));
    return out;
}

std::size_t Singleton::intanceCount() {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    return r.order.size();
}

}  // namespace com::singleton
