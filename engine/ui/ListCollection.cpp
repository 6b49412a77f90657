/*
 * Holds the items and reports each edit through onChange. Mutators that take an index check it
 * before touching anything, and the notification follows the edit, so listeners read the new
 * content.
 */
#include "engine/ui/ListCollection.h"

#include <algorithm>
#include <string>

#include "engine/core/Error.h"

namespace engine {

// The limit is exclusive and separate from the size: with 3 items at(3) throws, while addItemAt
// passes 4 and so accepts index 3 as an append.
void ListCollection::checkIndex(std::size_t index, std::size_t limit, const char* what) const {
    if (index >= limit)
        throw Error(std::string("ListCollection::") + what + ": index " + std::to_string(index) +
                    " out of range (size " + std::to_string(items_.size()) + ")");
}

const std::any& ListCollection::at(std::size_t index) const {
    checkIndex(index, items_.size(), "at");
    return items_[index];
}

void ListCollection::addItem(std::any item) {
    items_.push_back(std::move(item));
    notify(Change::Add, items_.size() - 1);
}

void ListCollection::addItemAt(std::any item, std::size_t index) {
    checkIndex(index, items_.size() + 1, "addItemAt");
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    notify(Change::Add, index);
}

std::any ListCollection::removeItemAt(std::size_t index) {
    checkIndex(index, items_.size(), "removeItemAt");
    // Taken out before the erase, because the caller gets the item only after listeners have been
    // notified.
    std::any item = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    notify(Change::Remove, index);
    return item;
}

void ListCollection::setItemAt(std::any item, std::size_t index) {
    checkIndex(index, items_.size(), "setItemAt");
    items_[index] = std::move(item);
    notify(Change::Replace, index);
}

void ListCollection::removeAll() {
    items_.clear();
    // Sent even when the collection was already empty.
    notify(Change::Reset, 0);
}

void ListCollection::setItems(std::vector<std::any> items) {
    items_ = std::move(items);
    notify(Change::Reset, 0);
}

void ListCollection::updateItemAt(std::size_t index) {
    checkIndex(index, items_.size(), "updateItemAt");
    notify(Change::Update, index);
}

// Compare the result with size() before using it: at() throws for the not-found value.
std::size_t ListCollection::find(const std::function<bool(const std::any&)>& pred) const {
    auto it = std::find_if(items_.begin(), items_.end(), pred);
    return static_cast<std::size_t>(it - items_.begin());
}

void ListCollection::notify(Change change, std::size_t index) {
    onChange.dispatch(change, index);
}

}  // namespace engine
