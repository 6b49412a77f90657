#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What SecureStore::read found.
struct StoreItem {
    enum class Status {
        Missing,     // no such item
        Ok,          // bytes holds the value
        Damaged,     // the file does not open under this key and name; moved aside
        Unreadable,  // the file could not be read (I/O error); left as it is
    };
    Status status = Status::Missing;
    std::vector<std::uint8_t> bytes;
    std::string message;  // why, for Damaged and Unreadable; where the damaged file went

    bool ok() const { return status == Status::Ok; }
};

}  // namespace engine
