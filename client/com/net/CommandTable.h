#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "client/com/net/DataBase.h"
#include "client/com/net/TypeName.h"
#include "engine/core/Ptr.h"

namespace com::net {

// Command number -> the class that decodes it. Filled once, then only read.
class CommandTable {
public:
    using Factory = engine::Ptr<DataBase> (*)();
    struct Entry {
        int cmd = 0;
        std::string_view name;
        Factory create = nullptr;
    };

    template <class T>
    void add() {
        insert(Entry{T::CMD, typeName<T>(), [] { return engine::Ptr<DataBase>(std::make_shared<T>()); }});
    }
    // Throws engine::Error when the number is taken.
    void insert(const Entry& entry);

    // The entry for `cmd`, or nullptr.
    const Entry* find(int cmd) const;
    // A new instance of the class of `cmd`, or nullptr when none is registered.
    engine::Ptr<DataBase> create(int cmd) const;
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    std::map<int, Entry> entries_;
};

}  // namespace com::net
