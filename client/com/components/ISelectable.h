#pragma once

namespace com::components {

// A control with a selected state (tab buttons).
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual bool selected() const = 0;
    virtual void setSelected(bool value) = 0;
};

}  // namespace com::components
