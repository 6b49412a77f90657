/*
 * Declares the feedback dialog, whose input and overlaid label are built in code by init rather
 * than taken from the base layout.
 */
#pragma once
#include "client/game/view/viewBase/FeedBackDlgBase.h"
#include "engine/ui/TextInput.h"

namespace game::net::data::s {
struct SFeedback;
}

namespace game::view::FeedBack {

// A suggestion or a bug report of at most 280 characters for the game server.
class FeedBackDlg : public viewBase::FeedBackDlgBase {
public:
    static constexpr std::size_t MAX_CHARS = 280;

    FeedBackDlg();

    engine::Ptr<engine::TextInput> _textInput;
    // Covers the input while it has no focus, with the prompt or the typed text.
    engine::Ptr<engine::TextField> default_text;

    void init() override;
    void addListenerHandler() override;
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    void dispose() override;

    void onSubmit();
    // Closes the dialog whatever the code, and removes the loader onSubmit put up.
    void onReply(net::data::s::SFeedback& reply);

private:
    void onSubmitTap(engine::Event& event);
    void onReplyEvent(engine::Event& event);
    void onFocusIn(engine::Event& event);
    void onFocusOut(engine::Event& event);
};

}  // namespace game::view::FeedBack
