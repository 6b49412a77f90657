/*
 * Resolves a comma-separated key one name at a time, each object found becoming the place where
 * the next name is looked up.
 */
#include "client/com/view/GuidePath.h"

#include "client/com/view/Clickable.h"

namespace com::view {

engine::Ptr<engine::DisplayObject> GuidePath::walk(Clickable& start, const std::string& key) {
    engine::Ptr<engine::DisplayObject> current = start.shared_from_this();
    std::size_t begin = 0;
    for (;;) {
        const auto comma = key.find(',', begin);
        const std::string name =
            key.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
        auto* view = dynamic_cast<Clickable*>(current.get());
        // Only the last object may be something other than a Clickable, because every further name
        // needs getField.
        if (!view) return nullptr;
        current = view->getField(name);
        if (!current) return nullptr;
        if (comma == std::string::npos) return current;
        begin = comma + 1;
    }
}

}  // namespace com::view
