#pragma once
#include <cstdint>
#include <memory>

#include "engine/signal/ConnectionTarget.h"

namespace engine {

// Token of one listener registration. It refers to its list weakly: disconnecting after the signal or
// dispatcher is gone does nothing. Copies refer to the same registration.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionTarget> target, std::uint64_t id)
        : target_(std::move(target)), id_(id) {}

    // Removes the listener; safe to call more than once or during a dispatch.
    void disconnect() {
        if (auto t = target_.lock()) t->removeById(id_);
        target_.reset();
    }
    bool connected() const {
        auto t = target_.lock();
        return t && t->containsId(id_);
    }
    std::uint64_t id() const { return id_; }
    bool operator==(const Connection& o) const {
        return id_ == o.id_ && !target_.owner_before(o.target_) && !o.target_.owner_before(target_);
    }

private:
    std::weak_ptr<ConnectionTarget> target_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
