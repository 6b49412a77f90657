/*
 * Steps a list of animatables by the same number of seconds and empties the slots of those that
 * finish, throw or are found disposed. Removal nulls a slot's pointer instead of erasing the slot,
 * so callbacks may add or remove objects while advanceTime walks the list by index. Null slots are
 * erased by compact(), which waits until advancing_ is back to zero. The helpers for tweens and
 * delayed calls go through removeIf with a predicate on the dynamic type and, where one is given,
 * the key.
 */
#include "engine/anim/Juggler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/ClassName.h"

namespace engine {

void Juggler::add(const Ptr<IAnimatable>& object) {
    // Adding the juggler to itself is refused because advanceTime would then call itself without
    // end.
    if (!object || object.get() == this || contains(object.get())) return;
    // The cast is done once here. The raw display pointer is valid only while the slot's object is
    // set, so test object before using it.
    entries_.push_back({object, dynamic_cast<const DisplayObject*>(object.get())});
}

void Juggler::remove(const IAnimatable* object) {
    if (!object) return;
    for (auto& e : entries_)
        if (e.object.get() == object) e.object.reset();
    // Erasing during an advance would shift later entries under the running index, so the advance
    // does it when it ends.
    if (!advancing_) compact();
}

bool Juggler::contains(const IAnimatable* object) const {
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.object.get() == object; });
}

void Juggler::purge() {
    for (auto& e : entries_) e.object.reset();
    if (!advancing_) compact();
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.object != nullptr; }));
}

void Juggler::removeIf(const std::function<bool(IAnimatable&)>& pred) {
    for (auto& e : entries_)
        if (e.object && pred(*e.object)) e.object.reset();
    if (!advancing_) compact();
}

void Juggler::removeTweensOf(const void* key) {
    if (!key) return;
    removeIf([key](IAnimatable& a) {
        auto* t = dynamic_cast<Tween*>(&a);
        return t && t->targetKey() == key;
    });
}

bool Juggler::containsTweensOf(const void* key) const {
    if (!key) return false;
    return std::any_of(entries_.begin(), entries_.end(), [key](const Entry& e) {
        auto* t = dynamic_cast<const Tween*>(e.object.get());
        // A completed tween can still occupy its slot, for instance while its onComplete runs, and
        // does not count.
        return t && !t->isComplete() && t->targetKey() == key;
    });
}

void Juggler::removeDelayedCallsOf(const void* key) {
    if (!key) return;
    removeIf([key](IAnimatable& a) {
        auto* d = dynamic_cast<DelayedCall*>(&a);
        return d && d->ownerKey() == key;
    });
}

void Juggler::removeDelayedCalls() {
    removeIf([](IAnimatable& a) { return dynamic_cast<DelayedCall*>(&a) != nullptr; });
}

Ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delay) {
    auto d = std::make_shared<DelayedCall>(std::move(call), delay);
    add(d);
    return d;
}

void Juggler::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.object == nullptr; });
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // This copy lives on the stack, so it can still be tested after a callback has destroyed the
    // juggler and its members.
    std::weak_ptr<char> alive = alive_;
    // Ends the advance however it ends, so that finished slots are always compacted afterwards.
    struct Advancing {
        Juggler& juggler;
        const std::weak_ptr<char>& alive;
        explicit Advancing(Juggler& j, const std::weak_ptr<char>& a) : juggler(j), alive(a) {
            ++j.advancing_;
        }
        Advancing(const Advancing&) = delete;
        Advancing& operator=(const Advancing&) = delete;
        ~Advancing() {
            // With nested advances of the same juggler, only the outermost one compacts.
            if (!alive.expired() && --juggler.advancing_ == 0) juggler.compact();
        }
    } advancing(*this, alive);
    // Additions go behind n and wait for the next advance. Slots below n stay in place because
    // nothing is erased meanwhile.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Ptr<IAnimatable> object = entries_[i].object;  // keeps it alive through its own removal
        if (!object) continue;
        if (entries_[i].display && entries_[i].display->isDisposed()) {
            entries_[i].object.reset();
            continue;
        }
        // A failing animatable stops: it is dropped with one error instead of failing every frame.
        bool failed = true;
        try {
            object->advanceTime(seconds);
            failed = false;
        } catch (const std::exception& ex) {
            log::error("frame clock: dropped a " + classNameOf(*object) + " that threw: " + ex.what());
        } catch (...) {
            log::error("frame clock: dropped a " + classNameOf(*object) +
                       " that threw a value that is not a std::exception");
        }
        if (alive.expired()) return;  // an animatable destroyed this juggler's owner, and the juggler
        if (failed || object->isComplete()) {
            // It may have been removed or re-added meanwhile; drop this slot only if it still holds it.
            if (i < entries_.size() && entries_[i].object == object) entries_[i].object.reset();
            if (failed) continue;
            // The follower also starts when the tween completed because its target was gone. It is
            // appended behind n, so time left over from the finished tween is not passed on to it.
            if (auto* t = dynamic_cast<Tween*>(object.get()); t && t->nextTween()) add(t->nextTween());
        }
    }
}

}  // namespace engine
