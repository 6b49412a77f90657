#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionTarget.h"
#include "engine/signal/Delegate.h"

namespace engine {

// The ordered listeners of one signal or one event type. Held by shared_ptr so that Connections can
// refer to it weakly. Dispatch calls the listeners registered when it began, in the order added,
// skipping any removed meanwhile; listeners added during a dispatch first run on the next one.
template <class... Args>
class ListenerList final : public ConnectionTarget,
                           public std::enable_shared_from_this<ListenerList<Args...>> {
public:
    using DelegateType = Delegate<Args...>;

    // A delegate equal to one already listed is not added again; the existing registration is returned.
    // Expired listeners are dropped here too, so that what they captured does not wait for a dispatch.
    Connection add(DelegateType delegate, bool once) {
        removeExpired();
        for (auto& e : entries_)
            if (e->delegate == delegate) return connectionFor(e->id);
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->delegate = std::move(delegate);
        e->once = once;
        entries_.push_back(e);
        return connectionFor(e->id);
    }

    bool remove(const DelegateType& delegate) {
        return eraseIf([&](const Entry& e) { return e.delegate == delegate; }) > 0;
    }
    bool removeById(std::uint64_t id) override {
        return eraseIf([&](const Entry& e) { return e.id == id; }) > 0;
    }
    bool containsId(std::uint64_t id) const override {
        return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id; });
    }
    // Removes every listener that belongs to `owner` (see Delegate::owner).
    std::size_t removeOwner(const void* owner) {
        if (!owner) return 0;
        return eraseIf([&](const Entry& e) { return e.delegate.owner() == owner; });
    }
    // Drops listeners whose weakly held object is gone.
    std::size_t removeExpired() {
        return eraseIf([](const Entry& e) { return e.delegate.expired(); });
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    bool contains(const DelegateType& delegate) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->delegate == delegate; });
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // `stop()` is asked before each listener; true ends the dispatch.
    template <class Stop>
    void dispatch(Stop&& stop, Args... args) {
        if (entries_.empty()) return;
        auto keepAlive = this->shared_from_this();
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (stop()) break;
            if (e->removed) continue;
            if (e->once) eraseEntry(e.get());
            if (!e->delegate(args...)) eraseEntry(e.get());
        }
    }
    void dispatch(Args... args) {
        dispatch([] { return false; }, args...);
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        DelegateType delegate;
        bool once = false;
        bool removed = false;
    };

    Connection connectionFor(std::uint64_t id) {
        return Connection(std::weak_ptr<ConnectionTarget>(this->shared_from_this()), id);
    }
    template <class Pred>
    std::size_t eraseIf(Pred pred) {
        std::size_t n = 0;
        for (auto& e : entries_)
            if (pred(*e)) {
                e->removed = true;
                ++n;
            }
        if (n) std::erase_if(entries_, [](const auto& e) { return e->removed; });
        return n;
    }
    void eraseEntry(Entry* entry) {
        if (entry->removed) return;
        entry->removed = true;
        std::erase_if(entries_, [entry](const auto& e) { return e.get() == entry; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
