#pragma once
#include <any>
#include <functional>
#include <vector>

#include "engine/display/EventDispatcher.h"

namespace com::components {

// Selects one item of a list: the select handler gets the item at the index, the unselect handler every
// other item; each selection sends a GroupSelectEvent. Handlers get the item in the list by reference, so
// they may replace it.
class GroupSelect : public engine::EventDispatcher {
public:
    using Handler = std::function<void(std::any& item)>;

    explicit GroupSelect(std::vector<std::any> items = {}, Handler selectHandler = {},
                         Handler unselectHandler = {});

    void select(int index);
    // The item's position (compared by the address of what the item holds, or as a display object).
    void selectTarget(const std::any& item);
    const std::vector<std::any>& list() const { return items_; }
    std::vector<std::any>& list() { return items_; }
    int selectIndex() const { return selectIndex_; }
    void setSelectIndex(int index) { selectIndex_ = index; }
    GroupSelect& setList(std::vector<std::any> items);
    GroupSelect& bindHandler(Handler selectHandler, Handler unselectHandler);
    void setElementsType(const std::type_info& type) { elementsType_ = &type; }
    virtual void doInit() {}
    virtual void uninitListener() {}
    void dispose();

private:
    std::vector<std::any> items_;
    Handler select_, unselect_;
    int selectIndex_ = -1;
    const std::type_info* elementsType_ = nullptr;
};

}  // namespace com::components
