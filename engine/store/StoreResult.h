#pragma once
#include <string>

namespace engine {

// The outcome of a write or remove.
struct StoreResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

}  // namespace engine
