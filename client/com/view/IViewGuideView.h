#pragma once
#include <any>
#include <string>

namespace com::view {

// The second guide interface; scenes and dialogs answer it, nothing drives it at present.
class IViewGuideView {
public:
    virtual ~IViewGuideView() = default;
    virtual std::any getViewGuideDisplay(const std::string& key) = 0;
    virtual void executeViewGuideDuz(const std::string& key) = 0;
};

}  // namespace com::view
