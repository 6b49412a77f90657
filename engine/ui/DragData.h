#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The values a drag carries, one per format name ("hero", "hero_change"). Shared between the source
// and the drop target, which may write an answer into it for the source to read when the drag completes.
class DragData {
public:
    bool hasDataForFormat(const std::string& format) const { return values_.count(format) != 0; }
    // An empty any when the format is missing.
    const std::any& getDataForFormat(const std::string& format) const;
    template <class T>
    const T* get(const std::string& format) const {
        return std::any_cast<T>(&getDataForFormat(format));
    }
    void setDataForFormat(const std::string& format, std::any value) { values_[format] = std::move(value); }
    void clearDataForFormat(const std::string& format) { values_.erase(format); }
    void clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }
    std::vector<std::string> formats() const;

private:
    std::map<std::string, std::any> values_;
};

}  // namespace engine
