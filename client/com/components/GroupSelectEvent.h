#pragma once
#include <any>

#include "engine/display/Event.h"

namespace com::components {

// "Select", not bubbling: the selected position and the item there.
class GroupSelectEvent : public engine::Event {
public:
    static constexpr const char* SELECT = "Select";
    GroupSelectEvent(int select, std::any obj) : engine::Event(SELECT), select(select), obj(std::move(obj)) {}
    // The copy carries the position only.
    GroupSelectEvent clone() const { return GroupSelectEvent(select, {}); }
    int select;
    std::any obj;
};

}  // namespace com::components
