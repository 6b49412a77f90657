/*
 * Lets the player write a text under one of two tabs and sends it to the server. init lays an
 * input and a label over the same box; the focus handlers switch the label, which shows the prompt
 * or the typed text. onSubmit trims and checks the text, puts up the loader and sends the message,
 * and onReply shows the outcome, closes the dialog and removes the loader.
 */
#include "client/game/view/FeedBack/FeedBackDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/utils/StringUtil.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/data/c/CFeedback.h"
#include "client/game/net/data/s/SFeedback.h"

namespace game::view::FeedBack {

using com::langue::Langue;

FeedBackDlg::FeedBackDlg() {
    setName("FeedBackDlg");
}

void FeedBackDlg::init() {
    enableTween = true;
    _closeButton = closeBtn;
    engine::TextFormat f;
    f.size = 21;
    f.color = 0xFFFFFF;
    f.hAlign = engine::HAlign::Left;
    f.vAlign = engine::VAlign::Top;
    // Eight less than the box in each direction, which with the offset of 4 below leaves a margin
    // of 4 on every side.
    _textInput = engine::TextInput::create(com::view::ViewRuntime::fonts(), infoTxt->boxWidth() - 8,
                                           infoTxt->boxHeight() - 8, f);
    _textInput->setName("_textInput");
    _textInput->setMultiline(true);
    _textInput->setMaxChars(MAX_CHARS);
    _textInput->setPosition(infoTxt->x() + 4, infoTxt->y() + 4);
    addChild(_textInput);
    f.vAlign = engine::VAlign::Top;
    default_text = engine::TextField::create(com::view::ViewRuntime::fonts(), infoTxt->boxWidth() - 8, 30,
                                             Langue::getLangue("feedbackDlgInitInfo"), f);
    default_text->setColor(0x999999);
    // The label later shows the player's own text, which must appear as typed and not be read as
    // markup.
    default_text->setMarkupEnabled(false);
    // The label lies over the input, so it must let taps through or the input could not gain
    // focus.
    default_text->setTouchable(false);
    default_text->setPosition(infoTxt->x() + 4, infoTxt->y() + 4);
    addChild(default_text);
    registerField("_textInput", _textInput);
    tips1->setText(Langue::getLangue("feedbackDlgTips1"));
    tips2->setText(Langue::getLangue("feedbackDlgTips2"));
    submit_Scale9Button->setText(Langue::getLangue("submit_name"));
}

// The order matters: onSubmit derives the message type from the selected position, so swapping the
// tabs would swap the types.
std::vector<engine::Ptr<engine::DisplayObject>> FeedBackDlg::listTabButton() {
    tab_1->setText(Langue::getLangue("feedbackDlgSuggestion"));
    tab_2->setText(Langue::getLangue("feedbackDlgBug"));
    return {tab_1, tab_2};
}

void FeedBackDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addViewListener(submit_Scale9Button, engine::Event::TRIGGERED, delegate(&FeedBackDlg::onSubmitTap));
    addViewListener(_textInput, engine::TextInput::FOCUS_IN, delegate(&FeedBackDlg::onFocusIn));
    addViewListener(_textInput, engine::TextInput::FOCUS_OUT, delegate(&FeedBackDlg::onFocusOut));
    addServerListener(net::data::s::SFeedback::CMD, delegate(&FeedBackDlg::onReplyEvent));
}

// Events without a message, or with one of another type, are ignored.
void FeedBackDlg::onReplyEvent(engine::Event& event) {
    if (const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>())
        if (auto reply = std::dynamic_pointer_cast<net::data::s::SFeedback>(*m)) onReply(*reply);
}

void FeedBackDlg::onFocusIn(engine::Event&) {
    _textInput->selectAll();
    default_text->setVisible(false);
}

// Copies the typed text into the label, or puts the prompt back when nothing was typed.
void FeedBackDlg::onFocusOut(engine::Event&) {
    default_text->setText(_textInput->text().empty() ? Langue::getLangue("feedbackDlgInitInfo")
                                                     : _textInput->text());
    default_text->setVisible(true);
}

void FeedBackDlg::onSubmitTap(engine::Event&) {
    onSubmit();
}

void FeedBackDlg::onSubmit() {
    const std::string text = com::utils::StringUtil::trim(_textInput->text());
    _textInput->setText(text);
    // The prompt itself counts as empty, so it cannot be sent as feedback.
    if (text.empty() || text == Langue::getLangue("feedbackDlgInitInfo")) {
        com::utils::RollTips::addLangue("feedbackDlgSubmitEmpty");
        return;
    }
    com::utils::ShowLoader::add();
    auto m = std::make_shared<net::data::c::CFeedback>();
    // Tabs count from 0 and message types from 1: the suggestion tab sends 1, the bug tab 2.
    m->type = currentSelect() + 1;
    m->content = text;
    sendMessage(m);
}

// Codes 0 and 1 each show a tip; any other code closes the dialog without one.
void FeedBackDlg::onReply(net::data::s::SFeedback& reply) {
    if (reply.code.value == 0) com::utils::RollTips::addLangue("feedbackDlgSubmitSucceed");
    if (reply.code.value == 1) com::utils::RollTips::addLangue("feedbackDlgSubmitError");
    // Switched off before close, which would otherwise run with the setting made in init.
    enableTween = false;
    close();
    com::utils::ShowLoader::remove();
}

void FeedBackDlg::dispose() {
    if (_textInput) _textInput->dispose();
    FeedBackDlgBase::dispose();
}

}  // namespace game::view::FeedBack
