/*
 * Looks up drag values by format name and lists the names in sorted order.
 */
#include "engine/ui/DragData.h"

namespace engine {

const std::any& DragData::getDataForFormat(const std::string& format) const {
    // Static, so the reference returned for a missing format outlives the call.
    static const std::any none;
    auto it = values_.find(format);
    return it == values_.end() ? none : it->second;
}

std::vector<std::string> DragData::formats() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

}  // namespace engine
