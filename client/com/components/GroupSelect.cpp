/*
 * Keeps one chosen index over a list of type-erased items and tells handlers and listeners when it
 * changes. select is the centre: it stores the index, runs the handlers over the list and then
 * dispatches the event, while selectTarget merely finds an index for it. Subclasses hook in
 * through doInit and uninitListener.
 */
#include "client/com/components/GroupSelect.h"

#include "client/com/components/GroupSelectEvent.h"
#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"

namespace com::components {

GroupSelect::GroupSelect(std::vector<std::any> items, Handler selectHandler, Handler unselectHandler)
    : items_(std::move(items)), select_(std::move(selectHandler)), unselect_(std::move(unselectHandler)) {}

void GroupSelect::select(int index) {
    if (!select_) engine::log::debug("maybe you should bind selectHandler at first");
    if (index == selectIndex_) return;
    // Stored before the handlers run, so they read the new index, and a nested select with the
    // same index returns at once.
    selectIndex_ = index;
    // Handlers run in list order: select(1) on three items unselects 0, selects 1, then unselects
    // 2. An index outside the list, such as 5, unselects all of them.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (static_cast<int>(i) == index) {
            if (select_) select_(items_[i]);
        } else if (unselect_) {
            unselect_(items_[i]);
        }
    }
    std::any obj;
    // Copied after the handlers, so the event carries an item that a handler has replaced; for an
    // index outside the list it stays empty.
    if (index >= 0 && index < static_cast<int>(items_.size())) obj = items_[static_cast<std::size_t>(index)];
    GroupSelectEvent event(index, std::move(obj));
    dispatchEvent(event);
}

void GroupSelect::selectTarget(const std::any& item) {
    using Node = engine::Ptr<engine::DisplayObject>;
    // any_cast matches the exact type only: an item stored as a pointer to a derived class gives
    // null here and is not found.
    const Node* wanted = std::any_cast<Node>(&item);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Node* have = std::any_cast<Node>(&items_[i]);
        if (wanted && have && *wanted == *have) {
            select(static_cast<int>(i));
            return;
        }
    }
}

GroupSelect& GroupSelect::setList(std::vector<std::any> items) {
    items_ = std::move(items);
    // Runs after the new items are in place, so an override can read them through list().
    doInit();
    return *this;
}

GroupSelect& GroupSelect::bindHandler(Handler selectHandler, Handler unselectHandler) {
    select_ = std::move(selectHandler);
    unselect_ = std::move(unselectHandler);
    return *this;
}

void GroupSelect::dispose() {
    // Comes first, while the items still exist for an override that has to detach from them.
    uninitListener();
    items_.clear();
    select_ = {};
    unselect_ = {};
}

}  // namespace com::components
