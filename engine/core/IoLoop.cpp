/*
 * Keeps weak references to pollables and polls from a copy of the list, so a poll may add or
 * remove sources without invalidating the loop.
 */
#include "engine/core/IoLoop.h"

#include <algorithm>

namespace engine {

void IoLoop::add(const std::shared_ptr<Pollable>& source) {
    for (auto& w : sources_) {
        if (w.lock() == source) return;
    }
    sources_.push_back(source);
}

void IoLoop::remove(const Pollable* source) {
    std::erase_if(sources_, [&](const std::weak_ptr<Pollable>& w) {
        auto p = w.lock();
        return !p || p.get() == source;
    });
}

void IoLoop::pollAll() {
    // A source removed mid-pass is still polled from this copy if it is alive.
    auto snapshot = sources_;
    for (auto& w : snapshot) {
        if (auto p = w.lock()) p->poll();
    }
    std::erase_if(sources_, [](const std::weak_ptr<Pollable>& w) { return w.expired(); });
}

bool IoLoop::pollBusy() {
    auto snapshot = sources_;
    bool any = false;
    for (auto& w : snapshot) {
        auto p = w.lock();
        // Asked at each source's turn, so an earlier poll can change the answer.
        if (!p || !p->busy()) continue;
        any = true;
        p->poll();
    }
    return any;
}

}  // namespace engine
