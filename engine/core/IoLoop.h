#pragma once
#include <memory>
#include <vector>

namespace engine {

// Something the main loop polls once per pass: sockets, HTTP transfers.
class Pollable {
public:
    virtual ~Pollable() = default;
    virtual void poll() = 0;
    // Work in flight that a poll will move on without waiting for the frame clock: bytes to read, a
    // connection being made, an open HTTP transfer.
    virtual bool busy() const { return false; }
};

// The set of pollables of one main loop. Held weakly: a destroyed source drops out.
class IoLoop {
public:
    void add(const std::shared_ptr<Pollable>& source);
    void remove(const Pollable* source);
    // Polls every live source once; a source added during the pass is polled next pass.
    void pollAll();
    // Polls only the busy sources once; false when none was busy.
    bool pollBusy();
    std::size_t size() const { return sources_.size(); }

private:
    std::vector<std::weak_ptr<Pollable>> sources_;
};

}  // namespace engine
