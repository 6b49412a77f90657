#include "client/com/singleton/Singleton.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace com::singleton {

namespace {
struct Registry {
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
    std::vector<std::type_index> order;
};
Registry& registry() {
    static Registry r;
    return r;
}
std::string demangle(const char* name) {
    int status = 0;
    char* s = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && s ? s : name;
    std::free(s);
    return out;
}
}  // namespace

std::shared_ptr<void> Singleton::find(std::type_index t) {
    auto& r = registry();
    auto it = r.instances.find(t);
    return it == r.instances.end() ? nullptr : it->second;
}

void Singleton::add(std::type_index t, std::shared_ptr<void> p) {
    auto& r = registry();
    r.instances[t] = std::move(p);
    r.order.push_back(t);
}

void Singleton::remove(std::type_index t) {
    auto& r = registry();
    if (r.instances.erase(t) == 0) return;
    r.order.erase(std::remove(r.order.begin(), r.order.end(), t), r.order.end());
}

std::vector<std::string> Singleton::instanceNameList() {
    std::vector<std::string> out;
    for (const auto& t : registry().order) out.push_back(demangle(t.name()));
    return out;
}

std::size_t Singleton::intanceCount() {
    return registry().order.size();
}

}  // namespace com::singleton
