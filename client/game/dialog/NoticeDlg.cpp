/*
 * Asks the server for its notices and fills one scrolling text with the reply. show sends the
 * request and onNotice, registered in addListenerHandler, handles the answer, so the text stays
 * empty until then.
 */
#include "client/game/dialog/NoticeDlg.h"

#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CNotice.h"
#include "client/game/net/data/s/SNotice.h"

namespace game::dialog {

void NoticeDlg::init() {
    enableTween = true;
    clickBackroundClose();
    close_Scale9Button->setText(com::langue::Langue::getLangue("signRewardResignMsgOKText"));
    // The scroll text takes its box, format and position from infoTxt, which only serves as its
    // template.
    scroll_ = engine::ScrollText::create(com::view::ViewRuntime::fonts(), infoTxt->boxWidth(),
                                         infoTxt->boxHeight(), infoTxt->format());
    scroll_->setPosition(infoTxt->x(), infoTxt->y());
    addChild(scroll_);
    managers::GameMgr::instance()->hasNotice = false;
}

void NoticeDlg::addListenerHandler() {
    addViewListener(close_Scale9Button, engine::Event::TRIGGERED, delegate(&NoticeDlg::onCloseClick));
    addServerListener(net::data::s::SNotice::CMD, delegate(&NoticeDlg::onNotice));
    dispatch(com::view::EventType::UPDATE_NOTICE);
}

void NoticeDlg::show() {
    sendMessage<net::data::c::CNotice>();
}

void NoticeDlg::onCloseClick(engine::Event&) {
    close();
}

void NoticeDlg::onNotice(engine::Event& event) {
    const auto* message = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    auto notice = message ? std::dynamic_pointer_cast<net::data::s::SNotice>(*message) : nullptr;
    // An event with no data or with another message type leaves the text as it was.
    if (!notice) return;
    std::string text;
    // Messages are joined with no separator, and null entries are skipped.
    for (const auto& entry : notice->notice)
        if (entry) text += entry->msg;
    scroll_->setText(text);
}

}  // namespace game::dialog
