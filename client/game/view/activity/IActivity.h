#pragma once
#include <any>

namespace game::view::activity {

// A page of the activity screens: what it shows and the page it scrolls to, both written only.
class IActivity {
public:
    virtual ~IActivity() = default;
    virtual void setData(const std::any& value) = 0;
    virtual void setScrollToPageIndex(int index) = 0;
};

}  // namespace game::view::activity
