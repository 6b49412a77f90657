#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/com/components/GroupSelect.h"
#include "client/com/dialog/Dialog.h"

namespace com::dialog {

// A dialog with a row of tab buttons and one panel per tab, each panel made on the first selection of
// its tab. Every selection is announced as "SELECTTAB" (data: the index) to this dialog's own context
// listeners only.
class TabDialog : public Dialog {
public:
    // A panel class (made on first selection) or a ready panel.
    struct TabReference {
        std::function<engine::Ptr<engine::DisplayObject>()> make;
        engine::Ptr<engine::DisplayObject> object;
        template <class T>
        static TabReference of() {
            return TabReference{
                [] {
                    if constexpr (std::is_base_of_v<com::view::Clickable, T>)
                        return std::static_pointer_cast<engine::DisplayObject>(
                            com::view::Clickable::create<T>());
                    else
                        return std::static_pointer_cast<engine::DisplayObject>(std::make_shared<T>());
                },
                nullptr};
        }
        static TabReference from(engine::Ptr<engine::DisplayObject> panel) {
            return TabReference{{}, std::move(panel)};
        }
    };

    explicit TabDialog(bool isAutoInit = false) : Dialog(isAutoInit) {}

    // Buttons send "triggered"; those implementing ISelectable are marked selected.
    virtual std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() { return {}; }
    virtual std::vector<TabReference> listTabReference() { return {}; }

    // Throws engine::Error "don`t call init method again!" on a second set-up.
    void initComponent() override;
    virtual void select(int index);
    int currentSelect() const { return defaultSelect; }
    engine::Ptr<engine::DisplayObject> currentPanel() const;
    engine::Ptr<engine::DisplayObject> getPanel(int index) const;
    // "SELECTTAB" listeners go on the dialog itself; other ids on the bus.
    void addContextListener(const std::string& type, const Listener& listener) override;
    void removeContextListener(const std::string& type, const Listener& listener) override;
    void dispose() override;

    int defaultSelect = 0;
    std::map<int, engine::Ptr<engine::DisplayObject>> panels;

private:
    bool setUp_ = false;
    std::vector<engine::Ptr<engine::DisplayObject>> buttons_;
    std::vector<engine::Connection> buttonListeners_;
    std::unique_ptr<com::components::GroupSelect> panelGroup_;
    std::unique_ptr<com::components::GroupSelect> buttonGroup_;
};

}  // namespace com::dialog
