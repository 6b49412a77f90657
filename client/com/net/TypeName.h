#pragma once
#include <string_view>

namespace com::net {

// The unqualified name of a class ("SPurge" for game::net::data::s::SPurge).
template <class T>
std::string_view typeName() {
    std::string_view s = __PRETTY_FUNCTION__;
    auto start = s.find("T = ");
    if (start == std::string_view::npos) return s;
    start += 4;
    auto end = s.find_first_of(";]", start);
    s = s.substr(start, end - start);
    auto colon = s.rfind("::");
    return colon == std::string_view::npos ? s : s.substr(colon + 2);
}

}  // namespace com::net
