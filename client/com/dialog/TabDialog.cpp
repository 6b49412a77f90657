/*
 * Runs a dialog's tabs through two GroupSelect objects, one for the buttons and one for the
 * panels, both indexed by tab number. Set-up collects buttons and panel references from the two
 * list methods, wires each button's TRIGGERED event to select, and ends by selecting
 * defaultSelect. A selection updates the button marks, makes or shows the panel, stores the index
 * and dispatches SELECTTAB. Set-up and select both call shared_from_this, so the dialog must
 * already be owned by a shared_ptr.
 */
#include "client/com/dialog/TabDialog.h"

#include "client/com/components/ISelectable.h"
#include "client/com/view/EventType.h"
#include "engine/core/Error.h"

namespace com::dialog {

namespace {
// Gives null for a button that does not implement ISelectable, so callers test the result; such a
// button still switches tabs but carries no mark.
com::components::ISelectable* selectable(const engine::Ptr<engine::DisplayObject>& button) {
    return dynamic_cast<com::components::ISelectable*>(button.get());
}
}  // namespace

void TabDialog::initComponent() {
    Dialog::initComponent();
    if (setUp_) throw engine::Error("don`t call init method again!");
    setUp_ = true;
    panels.clear();
    buttons_ = listTabButton();
    const auto references = listTabReference();
    // The button listeners hold only a weak reference, so a button kept elsewhere does not keep
    // the dialog alive, and a press that arrives after the dialog is destroyed or disposed does
    // nothing.
    std::weak_ptr<engine::DisplayObject> weakSelf = shared_from_this();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) throw engine::Error("can`t find null");
        const int index = static_cast<int>(i);
        buttonListeners_.push_back(
            buttons_[i]->addEventListener(engine::Event::TRIGGERED, [weakSelf, index](engine::Event&) {
                if (auto self = std::static_pointer_cast<TabDialog>(weakSelf.lock());
                    self && !self->isDisposed())
                    self->select(index);
            }));
    }
    std::vector<std::any> refItems;
    for (const auto& r : references) refItems.emplace_back(r);
    panelGroup_ = std::make_unique<com::components::GroupSelect>(
        std::move(refItems),
        [this](std::any& item) {
            auto& ref = std::any_cast<TabReference&>(item);
            // A first selection calls the factory, then overwrites the reference with the finished
            // panel, so the next selection of this tab takes the object branch instead of making
            // another. A made panel is added as a child and recorded in panels; a ready one is
            // only made visible.
            if (ref.make) {
                auto panel = ref.make();
                const int index = panelGroup_->selectIndex();
                ref = TabReference::from(panel);
                addChild(panel);
                panel->setVisible(true);
                panels[index] = panel;
            } else if (ref.object) {
                ref.object->setVisible(true);
            }
        },
        [](std::any& item) {
            auto& ref = std::any_cast<TabReference&>(item);
            if (!ref.make && ref.object) ref.object->setVisible(false);
        });
    std::vector<std::any> buttonItems;
    for (const auto& b : buttons_) buttonItems.emplace_back(b);
    auto mark = [](std::any& item, bool value) {
        if (auto* s = selectable(std::any_cast<engine::Ptr<engine::DisplayObject>&>(item)))
            s->setSelected(value);
    };
    buttonGroup_ = std::make_unique<com::components::GroupSelect>(
        std::move(buttonItems), [mark](std::any& item) { mark(item, true); },
        [mark](std::any& item) { mark(item, false); });
    select(defaultSelect);
}

void TabDialog::select(int index) {
    // Keeps the dialog alive to the end of the call, since a SELECTTAB listener may release the
    // last outside reference to it.
    auto hold = shared_from_this();
    if (buttonGroup_) buttonGroup_->select(index);
    // A tab marks itself when pressed; a dialog that refuses it (a locked tab) comes back to a tab the
    // group already holds, which the group leaves alone, so the marks are set again here.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (auto* s = selectable(buttons_[i]); s && s->selected() != (static_cast<int>(i) == index))
            s->setSelected(static_cast<int>(i) == index);
    if (panelGroup_) panelGroup_->select(index);
    // Stored before the event goes out, so a listener that calls currentSelect already gets the
    // new index.
    defaultSelect = index;
    com::view::EventType event(com::view::EventType::SELECTTAB, index);
    dispatchEvent(event);
}

// Looks in the panel group rather than in panels, so it finds ready panels as well as made ones.
// Null before set-up or when the group's index lies outside its list.
engine::Ptr<engine::DisplayObject> TabDialog::currentPanel() const {
    if (!panelGroup_) return nullptr;
    const int i = panelGroup_->selectIndex();
    const auto& items = panelGroup_->list();
    if (i < 0 || i >= static_cast<int>(items.size())) return nullptr;
    const auto& ref = std::any_cast<const TabReference&>(items[static_cast<std::size_t>(i)]);
    return ref.object;
}

engine::Ptr<engine::DisplayObject> TabDialog::getPanel(int index) const {
    auto it = panels.find(index);
    return it == panels.end() ? nullptr : it->second;
}

void TabDialog::addContextListener(const std::string& type, const Listener& listener) {
    if (type == com::view::EventType::SELECTTAB)
        eventMap().mapListener(shared_from_this(), type, listener);
    else
        Dialog::addContextListener(type, listener);
}

void TabDialog::removeContextListener(const std::string& type, const Listener& listener) {
    if (type == com::view::EventType::SELECTTAB)
        eventMap().unmapListener(this, type, listener);
    else
        Dialog::removeContextListener(type, listener);
}

void TabDialog::dispose() {
    if (isDisposed()) return;
    // The buttons are cut off first, so no press can start a selection while the groups and panels
    // are being taken down; the base class goes last.
    for (auto& c : buttonListeners_) c.disconnect();
    buttonListeners_.clear();
    if (panelGroup_) panelGroup_->dispose();
    if (buttonGroup_) buttonGroup_->dispose();
    buttons_.clear();
    panels.clear();
    Dialog::dispose();
}

}  // namespace com::dialog
