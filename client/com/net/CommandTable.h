#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "client/com/net/DataBase.h"
#include "client/com/net/TypeName.h"
#include "client/com/net/wire/Codec.h"
#include "engine/core/Ptr.h"

namespace com::net {

// Command number -> the class that decodes it. Filled once, then only read.
class CommandTable {
public:
    using Factory = engine::Ptr<DataBase> (*)();
    // The message read from a payload, in an arena of its own; throws engine::Error on a bad payload.
    using Decoder = engine::Ptr<DataBase> (*)(std::span<const std::uint8_t>);
    struct Entry {
        int cmd = 0;
        std::string_view name;
        Factory create = nullptr;
        Decoder decode = nullptr;
    };

    CommandTable() = default;
    // The index points into the map's nodes, which a move keeps and a copy would not.
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;
    CommandTable(CommandTable&&) = default;
    CommandTable& operator=(CommandTable&&) = default;

    template <class T>
    void add() {
        insert(Entry{T::CMD, typeName<T>(), [] { return engine::Ptr<DataBase>(std::make_shared<T>()); },
                     [](std::span<const std::uint8_t> payload) {
                         return engine::Ptr<DataBase>(wire::decodeInArena<T>(payload));
                     }});
    }
    // Throws engine::Error when the number is taken or negative.
    void insert(const Entry& entry);

    // The entry for `cmd`, or nullptr.
    const Entry* find(int cmd) const;
    // A new instance of the class of `cmd`, or nullptr when none is registered.
    engine::Ptr<DataBase> create(int cmd) const;
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    std::map<int, Entry> entries_;
    // The entries by module (number / 1000), then by number within it: the lookup of every frame.
    std::vector<std::vector<const Entry*>> byModule_;
};

}  // namespace com::net
