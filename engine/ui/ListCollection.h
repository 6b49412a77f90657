#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/signal/Signal.h"

namespace engine {

// The items of a list with change notifications. Items are std::any; typed reads with get<T>.
class ListCollection {
public:
    enum class Change { Add, Remove, Replace, Reset, Update };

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

    // Every change, with the index of the item concerned; for Reset the index is 0 and the whole
    // content changed.
    Signal<Change, std::size_t> onChange;

private:
    void notify(Change change, std::size_t index);
    void checkIndex(std::size_t index, std::size_t limit, const char* what) const;

    std::vector<std::any> items_;
};

}  // namespace engine
