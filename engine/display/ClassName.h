#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The readable name of a class, without the engine's namespace ("TouchEvent", "game::view::Panel"), for
// messages that must name an object that has no name of its own.
inline std::string className(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    constexpr std::string_view prefix = "engine::";
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

template <class T>
std::string classNameOf(const T& object) {
    return className(typeid(object));
}

}  // namespace engine
