#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

// The items of a list with change notifications. Items are std::any; typed reads with get<T>.
class ListCollection {
public:
    enum class Change { Add, Remove, Replace, Reset, Update };
    // `index` is the item concerned; for Reset it is 0 and the whole content changed.
    using Listener = std::function<void(Change, std::size_t index)>;

    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : items_(std::move(items)) {}
    template <class T>
    static Ptr<ListCollection> of(const std::vector<T>& values) {
        std::vector<std::any> items(values.begin(), values.end());
        return std::make_shared<ListCollection>(std::move(items));
    }
    ListCollection(const ListCollection&) = delete;
    ListCollection& operator=(const ListCollection&) = delete;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Throws engine::Error when out of range.
    const std::any& at(std::size_t index) const;
    template <class T>
    T get(std::size_t index) const {
        return std::any_cast<T>(at(index));
    }
    const std::vector<std::any>& items() const { return items_; }

    void addItem(std::any item);
    void addItemAt(std::any item, std::size_t index);
    std::any removeItemAt(std::size_t index);
    void setItemAt(std::any item, std::size_t index);
    void removeAll();
    void setItems(std::vector<std::any> items);
    // Tells listeners that the item at `index` changed in place.
    void updateItemAt(std::size_t index);
    // The first index whose item satisfies `pred`, or size().
    std::size_t find(const std::function<bool(const std::any&)>& pred) const;

    // Listeners may add or remove listeners, or change the collection, while being told.
    int addListener(Listener listener);
    void removeListener(int token);

private:
    void notify(Change change, std::size_t index);
    void checkIndex(std::size_t index, std::size_t limit, const char* what) const;

    std::vector<std::any> items_;
    struct Entry {
        int token;
        Ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    int nextToken_ = 1;
};

}  // namespace engine
