#pragma once
#include <functional>
#include <string>

#include "client/game/view/viewBase/ResignDlgBase.h"
#include "engine/signal/Signal.h"

namespace game::dialog {

// The two-button question box: OK dispatches onResign, the left button onClose, each then closes at
// once; a tap on the background closes with the tween and dispatches neither.
// Setting the question starts a new one: handlers left by an earlier opener are dropped, so a second
// opener of the open dialog does not inherit the first one's handlers.
class ResignDlg : public view::viewBase::ResignDlgBase {
public:
    ResignDlg();
    ~ResignDlg() override;

    engine::Signal<> onResign;
    engine::Signal<> onClose;

    void setText(const std::string& value);
    // Opens the dialog with a question and one-shot handlers (null when the display engine is stopped).
    static engine::Ptr<ResignDlg> ask(const std::string& question, std::function<void()> onOk,
                                      std::function<void()> onCancel = {});
    // `text` with its first "*" or "{0}" replaced by `value`, which shows literally (no colour markup).
    static std::string fillIn(const std::string& text, const std::string& value);

    void show() override;
    void dispose() override;

protected:
    virtual void onOKButtonClick(engine::Event& event);
    virtual void onCloseButtonClick(engine::Event& event);

private:
    engine::Connection ok_, cancel_;
};

}  // namespace game::dialog
