#pragma once
#include <vector>

#include "client/com/components/TabButton.h"
#include "engine/display/Sprite.h"

namespace com::components {

// Tabs taken into one sprite that keeps one of them selected and sends "change" (bubbling) on each
// selection.
class TabMenu : public engine::Sprite {
public:
    explicit TabMenu(const std::vector<engine::Ptr<TabButton>>& buttons);

    const std::vector<engine::Ptr<TabButton>>& tabBtns() const { return tabBtns_; }
    void setTabBtns(const std::vector<engine::Ptr<TabButton>>& buttons);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    engine::Ptr<TabButton> selectedButton() const { return selectedButton_.lock(); }
    void setSelectedButton(const engine::Ptr<TabButton>& button);
    // Selecting the selected tab again runs the selection (and "change") again.
    void registerAutoClick() { autoClick_ = true; }

private:
    void onTriggered(engine::Event& event);
    void select(const engine::Ptr<TabButton>& button);

    std::vector<engine::Ptr<TabButton>> tabBtns_;
    std::weak_ptr<TabButton> selectedButton_;
    int selectedIndex_ = 0;
    bool autoClick_ = false;
};

}  // namespace com::components
