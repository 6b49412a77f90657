#pragma once
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Allocator.h"

namespace com::net::wire {

// A list on the wire: an i16 count, then the elements back to back. Decoded lists live in their
// message's arena; lists made by the game are on the heap.
template <class T>
using list = std::vector<T, engine::Allocator<T>>;

// One wire field: the member and its name.
template <class C, class M>
struct Field {
    using Member = M;
    M C::*member;
    std::string_view name;
};

constexpr std::tuple<> fields() {
    return {};
}

// fields(&X::a, "a", &X::b, "b", ...): the wire fields of a class, in wire order.
template <class C, class M, class... Rest>
constexpr auto fields(M C::*member, const char* name, Rest... rest) {
    return std::tuple_cat(std::tuple<Field<C, M>>{Field<C, M>{member, name}}, fields(rest...));
}

}  // namespace com::net::wire
