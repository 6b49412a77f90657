#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "engine/display/DisplayObject.h"

namespace com::view {

class Clickable;

// The default guide answer: a ","-separated path of public field names walked from a view through the
// field tables of the views on the way; a missing name gives null.
class GuidePath {
public:
    GuidePath() = delete;
    static engine::Ptr<engine::DisplayObject> walk(Clickable& start, const std::string& key);
};

}  // namespace com::view
