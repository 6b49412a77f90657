#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace com::singleton {

namespace detail {
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};
template <class T>
struct IsNullable<std::function<T>> : std::true_type {};
}  // namespace detail

// A map that walks its entries in insertion order (a replaced value keeps its place). Values are
// never null: putting a null pointer removes the key, and a null object key is refused. Integer and text
// keys are distinct types.
// Entries sit in insertion order in a deque behind an open-addressing index, so a new key costs no
// allocation of its own; a removed entry stays as a gap until gaps outnumber entries. A reference to a
// value stays valid until its key is removed or a key is added after removals.
template <class K, class V>
class HashMap {
    struct Entry {
        std::pair<K, V> kv;
        bool live = true;
    };
    using Entries = std::deque<Entry>;

public:
    using key_type = K;
    using mapped_type = V;

    // Walks the live entries in insertion order. It holds a place, not a deque iterator, so keys added
    // during a walk leave it valid.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<K, V>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return (*entries_)[pos_].kv; }
        pointer operator->() const { return &(*entries_)[pos_].kv; }
        const_iterator& operator++() {
            ++pos_;
            skip();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& o) const { return pos_ == o.pos_; }

    private:
        friend class HashMap;
        const_iterator(const Entries* entries, std::size_t pos) : entries_(entries), pos_(pos) { skip(); }
        void skip() {
            while (pos_ < entries_->size() && !(*entries_)[pos_].live) ++pos_;
        }
        const Entries* entries_ = nullptr;
        std::size_t pos_ = 0;
    };

    // Stores the value and returns the previous one (or an empty value).
    V put(const K& key, V value) {
        if constexpr (detail::IsNullable<K>::value)
            if (!key) throw engine::Error("cannot put a value with undefined or null key!");
        if constexpr (detail::IsNullable<V>::value)
            if (!value) return remove(key);
        const std::uint64_t h = hashOf(key);
        if (Entry* e = lookUp(key, h)) {
            V old = std::move(e->kv.second);
            e->kv.second = std::move(value);
            return old;
        }
        add(key, std::move(value), h);
        return V{};
    }
    // The stored value, added empty at the end when the key is new; for maps of plain values.
    V& getOrAdd(const K& key) requires(!detail::IsNullable<V>::value) {
        const std::uint64_t h = hashOf(key);
        if (Entry* e = lookUp(key, h)) return e->kv.second;
        return add(key, V{}, h).kv.second;
    }
    V getValue(const K& key) const {
        const Entry* e = lookUp(key, hashOf(key));
        return e ? e->kv.second : V{};
    }
    // Pointer to the stored value, or null; for maps of plain values.
    const V* find(const K& key) const {
        const Entry* e = lookUp(key, hashOf(key));
        return e ? &e->kv.second : nullptr;
    }
    V remove(const K& key) {
        const std::size_t slot = slotOf(key, hashOf(key));
        if (slot == kNone) return V{};
        Entry& e = entries_[index_[slot].pos];
        V old = std::move(e.kv.second);
        e.kv.second = V{};
        e.live = false;
        --live_;
        unindex(slot);
        return old;
    }
    bool containsKey(const K& key) const { return lookUp(key, hashOf(key)) != nullptr; }
    bool containsValue(const V& value) const {
        for (const auto& e : *this)
            if (e.second == value) return true;
        return false;
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(live_);
        for (const auto& e : *this) out.push_back(e.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(live_);
        for (const auto& e : *this) out.push_back(e.second);
        return out;
    }
    // The walks run over a snapshot, so the function may change the map.
    template <class F>
    void eachKey(F&& f) const {
        for (const auto& k : keys()) f(k);
    }
    template <class F>
    void eachValue(F&& f) const {
        for (const auto& v : values()) f(v);
    }
    std::size_t size() const { return live_; }
    bool isEmpty() const { return live_ == 0; }
    void clear() {
        entries_.clear();
        index_.clear();
        live_ = 0;
    }
    // Same keys, same (shared) values.
    HashMap clone() const { return *this; }
    const HashMap& getMap() const { return *this; }
    const_iterator begin() const { return const_iterator(&entries_, 0); }
    const_iterator end() const { return const_iterator(&entries_, entries_.size()); }

    HashMap() = default;
    HashMap(const HashMap& o) : HashMap() {
        for (const auto& e : o) put(e.first, e.second);
    }
    HashMap& operator=(const HashMap& o) {
        if (this != &o) {
            clear();
            for (const auto& e : o) put(e.first, e.second);
        }
        return *this;
    }
    HashMap(HashMap&& o) noexcept
        : entries_(std::move(o.entries_)), index_(std::move(o.index_)), live_(std::exchange(o.live_, 0)) {
        o.clear();
    }
    HashMap& operator=(HashMap&& o) noexcept {
        if (this != &o) {
            entries_ = std::move(o.entries_);
            index_ = std::move(o.index_);
            live_ = std::exchange(o.live_, 0);
            o.clear();
        }
        return *this;
    }

    std::string toString() const {
        std::ostringstream os;
        os << "HashMap Content:\n";
        for (const auto& e : *this) {
            os << e.first << " -> ";
            if constexpr (detail::IsNullable<V>::value)
                os << static_cast<const void*>(&*e.second);
            else
                os << e.second;
            os << '\n';
        }
        return os.str();
    }

private:
    // An index slot: the entry's place in `entries_` (kEmpty for a free slot) and the high bits of
    // its hash, which settle most mismatches without reading the entry.
    struct Slot {
        std::uint32_t pos = kEmpty;
        std::uint32_t tag = 0;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static std::uint64_t hashOf(const K& key) {
        std::uint64_t h;
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            h = static_cast<std::uint64_t>(key);
        else
            h = std::hash<K>{}(key);
        // Integer keys hash to themselves: mix them, so that keys differing in high bits spread.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }
    static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

    std::size_t slotOf(const K& key, std::uint64_t h) const {
        if (index_.empty()) return kNone;
        const std::size_t mask = index_.size() - 1;
        const std::uint32_t tag = tagOf(h);
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = index_[i];
            if (s.pos == kEmpty) return kNone;
            if (s.tag == tag && entries_[s.pos].kv.first == key) return i;
        }
    }
    Entry* lookUp(const K& key, std::uint64_t h) {
        const std::size_t slot = slotOf(key, h);
        return slot == kNone ? nullptr : &entries_[index_[slot].pos];
    }
    const Entry* lookUp(const K& key, std::uint64_t h) const {
        const std::size_t slot = slotOf(key, h);
        return slot == kNone ? nullptr : &entries_[index_[slot].pos];
    }

    Entry& add(const K& key, V value, std::uint64_t h) {
        // Gaps are dropped once they outnumber the entries, so a map of many removals stays small.
        const std::size_t gaps = entries_.size() - live_;
        if (gaps > 8 && gaps > live_) compact();
        if ((live_ + 1) * 2 > index_.size()) grow();
        entries_.push_back(Entry{{key, std::move(value)}, true});
        ++live_;
        place(static_cast<std::uint32_t>(entries_.size() - 1), h);
        return entries_.back();
    }
    void place(std::uint32_t pos, std::uint64_t h) {
        const std::size_t mask = index_.size() - 1;
        std::size_t i = h & mask;
        while (index_[i].pos != kEmpty) i = (i + 1) & mask;
        index_[i] = Slot{pos, tagOf(h)};
    }
    void reindex(std::size_t slots) {
        index_.assign(slots, Slot{});
        for (std::size_t p = 0; p < entries_.size(); ++p)
            if (entries_[p].live) place(static_cast<std::uint32_t>(p), hashOf(entries_[p].kv.first));
    }
    void grow() { reindex(index_.empty() ? 16 : index_.size() * 2); }
    void compact() {
        Entries kept;
        for (auto& e : entries_)
            if (e.live) kept.push_back(std::move(e));
        entries_ = std::move(kept);
        reindex(index_.size());
    }
    // Frees an index slot, moving later slots of the same run back so that no probe stops short.
    void unindex(std::size_t slot) {
        const std::size_t mask = index_.size() - 1;
        std::size_t hole = slot;
        for (std::size_t i = (slot + 1) & mask; index_[i].pos != kEmpty; i = (i + 1) & mask) {
            const std::size_t home = hashOf(entries_[index_[i].pos].kv.first) & mask;
            // The slot may fill the hole when its home lies cyclically outside (hole, i].
            const bool movable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (movable) {
                index_[hole] = index_[i];
                hole = i;
            }
        }
        index_[hole] = Slot{};
    }

    Entries entries_;
    std::vector<Slot> index_;
    std::size_t live_ = 0;
};

}  // namespace com::singleton
