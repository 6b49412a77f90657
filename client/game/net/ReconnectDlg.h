#pragma once
#include <memory>
#include <string>

#include "client/com/dialog/Dialog.h"
#include "client/com/view/Clickable.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace game::net {

// A plain message dialog for the connection: its text and one OK button. OK on the reconnect text
// starts a reconnection and shows the waiting text without a button; OK on any other text closes it.
// The common message dialog takes its place once it exists (GameSocket::hooks).
class ReconnectDlg : public com::dialog::Dialog {
public:
    ReconnectDlg() : Dialog(false) {}

    static void show(const std::string& text);
    static bool isOpen();
    static void remove();
    // The open dialog, or null.
    static engine::Ptr<ReconnectDlg> current();

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    bool okVisible() const { return ok_ && ok_->visible(); }
    // What a tap on OK does.
    void pressOk();

private:
    std::string text_;
    engine::Ptr<engine::Quad> bg_;
    engine::Ptr<engine::TextField> field_;
    engine::Ptr<com::view::Clickable> ok_;
};

}  // namespace game::net
