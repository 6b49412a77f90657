#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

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
// never null: putting a null pointer removes the key. Integer and text keys are distinct types.
template <class K, class V>
class HashMap {
public:
    using key_type = K;
    using mapped_type = V;

    // Stores the value and returns the previous one (or an empty value).
    V put(const K& key, V value) {
        if constexpr (detail::IsNullable<V>::value)
            if (!value) return remove(key);
        auto it = index_.find(key);
        if (it != index_.end()) {
            V old = std::move(it->second->second);
            it->second->second = std::move(value);
            return old;
        }
        entries_.emplace_back(key, std::move(value));
        index_.emplace(key, std::prev(entries_.end()));
        return V{};
    }
    // The stored value, added empty at the end when the key is new; for maps of plain values.
    V& getOrAdd(const K& key) requires(!detail::IsNullable<V>::value) {
        auto it = index_.find(key);
        if (it != index_.end()) return it->second->second;
        entries_.emplace_back(key, V{});
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }
    V getValue(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? V{} : it->second->second;
    }
    // Pointer to the stored value, or null; for maps of plain values.
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    V remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return V{};
        V old = std::move(it->second->second);
        entries_.erase(it->second);
        index_.erase(it);
        return old;
    }
    bool containsKey(const K& key) const { return index_.count(key) != 0; }
    bool containsValue(const V& value) const {
        for (const auto& e : entries_)
            if (e.second == value) return true;
        return false;
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.second);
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
    std::size_t size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    // Same keys, same (shared) values.
    HashMap clone() const {
        HashMap m;
        for (const auto& e : entries_) m.put(e.first, e.second);
        return m;
    }
    const std::list<std::pair<K, V>>& getMap() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    HashMap() = default;
    HashMap(const HashMap& o) : HashMap() {
        for (const auto& e : o.entries_) put(e.first, e.second);
    }
    HashMap& operator=(const HashMap& o) {
        if (this != &o) {
            clear();
            for (const auto& e : o.entries_) put(e.first, e.second);
        }
        return *this;
    }
    HashMap(HashMap&&) noexcept = default;
    HashMap& operator=(HashMap&&) noexcept = default;

    std::string toString() const {
        std::ostringstream os;
        os << "HashMap Content:\n";
        for (const auto& e : entries_) {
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
    std::list<std::pair<K, V>> entries_;
    std::unordered_map<K, typename std::list<std::pair<K, V>>::iterator> index_;
};

}  // namespace com::singleton
