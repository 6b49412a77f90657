#pragma once
#include <memory>

#include "client/com/net/wire/Codec.h"
#include "client/com/net/wire/Field.h"
#include "client/com/net/wire/Ptr.h"

namespace com::net::wire {

// A copy of `from` as class `To`, which has the same layout under another name (its nested lists of
// other element classes of the same layouts): written with `from`'s fields, read with `To`'s.
template <class To, class From>
std::shared_ptr<To> relayout(const From& from) {
    engine::ByteArray bytes;
    writeFields(bytes, from);
    bytes.setPosition(0);
    auto to = std::make_shared<To>();
    readFields(bytes, *to);
    return to;
}

// Each element of `from` copied as class `To` (null elements stay null).
template <class To, class E, class A>
list<Ptr<To>> relayoutList(const std::vector<E, A>& from) {
    list<Ptr<To>> to;
    to.reserve(from.size());
    for (const auto& e : from) to.push_back(e ? Ptr<To>(relayout<To>(*e)) : nullptr);
    return to;
}

}  // namespace com::net::wire
