#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObject.h"

namespace com::view {

// What the new-player guide asks of a scene or dialog.
class INewGuideView {
public:
    virtual ~INewGuideView() = default;
    // The control the guide points at for the key, or null.
    virtual engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) = 0;
    virtual void executeGuideDuz(const std::string& key) = 0;
    virtual void setGuideTouchable(bool value) = 0;
};

}  // namespace com::view
