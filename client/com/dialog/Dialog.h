#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "client/com/dialog/IDialog.h"
#include "client/com/view/INewGuideView.h"
#include "client/com/view/IViewGuideView.h"
#include "client/com/view/View.h"

namespace com::components {
class Scale9Button;
}

namespace com::dialog {

// A window over the scene, opened by DialogMgr. It keeps the open parameter and the OK and cancel
// callbacks (each called with the parameter), wires its close and OK buttons and closes by sending
// "closeContainer" on itself, which the manager answers.
class Dialog : public com::view::View,
               public IDialog,
               public com::view::INewGuideView,
               public com::view::IViewGuideView {
public:
    static constexpr const char* CLOSE_CONTAINER = "closeContainer";
    static constexpr const char* OPEN_MODE_NOTHING = "OPEN_MODE_NOTHING";
    static constexpr const char* OPEN_MODE_TRANSLUCENCE = "translucence";

    explicit Dialog(bool isAutoInit = false) : View(isAutoInit) {}

    Callback _okFunction;
    Callback _cancelFunction;
    std::any _parameter;
    // A platform button (anything that sends "triggered").
    engine::Ptr<engine::DisplayObject> _closeButton;
    engine::Ptr<com::components::Scale9Button> _okButton;
    std::weak_ptr<engine::DisplayObjectContainer> _layer;
    bool isVisible = false;
    bool isCache = false;

    // The dialog manager hides the dialogs under a new one and shows the top one again when that one
    // closes; a dialog may refresh as it shows again.
    virtual void setVisible(bool visible) { View::setVisible(visible); }

    const engine::Ptr<engine::DisplayObject>& background() const { return background_; }
    void setBackground(engine::Ptr<engine::DisplayObject> background) { background_ = std::move(background); }

    void addListenerHandler() override;
    virtual void onOkBtn(engine::Event& event);
    virtual void oncancelBtn(engine::Event& event);
    void clickBackroundClose(float alpha = 0.1f);
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void close() override;
    void dispose() override;
    // Fades out while growing by half, then closes.
    void easingOut() override;
    virtual std::any backParam() const { return _parameter; }

    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    void executeGuideDuz(const std::string&) override {}
    void setGuideTouchable(bool value) override { setTouchable(value); }
    std::any getViewGuideDisplay(const std::string&) override { return {}; }
    void executeViewGuideDuz(const std::string&) override {}
    // Removes the busy indicator, optionally sends the guide's server step, then advances the guide
    // after `delay` seconds on the frame clock (0: the next step, never at once).
    void gotoNext(double delay = 0, bool sendServerStep = false);
    // A one-time listener of the target's event (in the event map): it unmaps itself, runs `function`
    // and advances the guide.
    void addGuideEvent(const std::shared_ptr<engine::EventDispatcher>& target, const std::string& type,
                       std::function<void()> function = {});
    void addGuideContextEvent(const std::string& type, std::function<void()> function = {});
    // The same for the next tap (a touch that ends) on the target or inside it.
    void addGuideTap(const engine::Ptr<engine::DisplayObject>& target, std::function<void()> function = {});

private:
    void addGuideListener(const std::shared_ptr<engine::EventDispatcher>& target, const std::string& type,
                          std::function<bool(engine::Event&)> accept, std::function<void()> function);
    engine::Ptr<engine::DisplayObject> background_;
};

}  // namespace com::dialog
