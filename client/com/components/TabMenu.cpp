/*
 * Takes over a row of tabs, listens for their bubbling triggered events and turns them into one
 * selection. A tap, setSelectedIndex and setSelectedButton all end in select, which releases the
 * former tab, marks the new one and then announces the change.
 */
#include "client/com/components/TabMenu.h"

#include <algorithm>

namespace com::components {

TabMenu::TabMenu(const std::vector<engine::Ptr<TabButton>>& buttons) {
    setTabBtns(buttons);
    addEventListener(engine::Event::TRIGGERED, this, &TabMenu::onTriggered);
}

void TabMenu::setTabBtns(const std::vector<engine::Ptr<TabButton>>& buttons) {
    tabBtns_ = buttons;
    for (std::size_t i = 0; i < tabBtns_.size(); ++i) {
        const auto& tab = tabBtns_[i];
        if (!tab || tab->parent() == this) continue;
        // The menu moves to the first tab's place and the tabs become relative to it: tabs at x
        // 100 and 180 give a menu at 100 with tabs at 0 and 80.
        if (i == 0) setPosition(tab->x(), tab->y());
        tab->setPosition(tab->x() - x(), tab->y() - y());
        addChild(tab);
    }
}

void TabMenu::onTriggered(engine::Event& event) {
    if (!touchable()) return;
    for (const auto& tab : tabBtns_)
        if (tab && tab.get() == event.target()) {
            select(tab);
            return;
        }
}

void TabMenu::setSelectedIndex(int index) {
    selectedIndex_ = index;
    // An index outside the list is stored, but the selected tab stays and no event is sent.
    if (index < 0 || index >= static_cast<int>(tabBtns_.size())) return;
    select(tabBtns_[static_cast<std::size_t>(index)]);
}

void TabMenu::setSelectedButton(const engine::Ptr<TabButton>& button) {
    select(button);
}

void TabMenu::select(const engine::Ptr<TabButton>& button) {
    if (!button) return;
    // The menu holds the selected tab weakly, so a tab destroyed meanwhile reads as null here.
    auto current = selectedButton_.lock();
    if (current == button && !autoClick_) return;
    // Must come before setSelected(true): with auto click both calls can reach the same tab, which
    // has to end up selected.
    if (current) current->setSelected(false);
    selectedButton_ = button;
    const auto it = std::find(tabBtns_.begin(), tabBtns_.end(), button);
    if (it != tabBtns_.end()) selectedIndex_ = static_cast<int>(it - tabBtns_.begin());
    button->setSelected(true);
    engine::Event change(engine::Event::CHANGE, true);
    dispatchEvent(change);
}

}  // namespace com::components
