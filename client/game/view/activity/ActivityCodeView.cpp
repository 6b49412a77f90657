/*
 * Sends a typed code to the server and reports the answer. onOk trims the text and turns an empty
 * one away locally; otherwise it puts up the loader and sends the message, and onReply shows the
 * result and takes the loader down.
 */
#include "client/game/view/activity/ActivityCodeView.h"

#include "client/com/utils/ShowLoader.h"
#include "client/com/utils/StringUtil.h"
#include "client/game/net/data/c/CActivateKey.h"
#include "client/game/net/data/s/SActivateKey.h"

namespace game::view::activity {

std::string ActivityCodeView::codeOf(const std::string& typed) {
    return com::utils::StringUtil::trim(typed);
}

void ActivityCodeView::init() {
    setName("ActivityCodeView");
    ok_Scale9Button->setText(getLangue("signRewardReceiveButton"));
    clickBackroundClose();
}

void ActivityCodeView::addListenerHandler() {
    ActivityCodeViewBase::addListenerHandler();
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED, delegate(&ActivityCodeView::onOk));
    addServerListener(net::data::s::SActivateKey::CMD, delegate(&ActivityCodeView::onReply));
}

void ActivityCodeView::show() {
    setToCenter();
}

void ActivityCodeView::onOk(engine::Event&) {
    const std::string code = codeOf(txt_input->text());
    // Text made only of blanks trims to nothing and ends here, before the loader goes up, as no
    // reply would come to remove it.
    if (code.empty()) {
        addTips("chat3");
        return;
    }
    com::utils::ShowLoader::add();
    auto m = std::make_shared<net::data::c::CActivateKey>();
    m->key = code;
    sendMessage(m);
}

void ActivityCodeView::onReply(engine::Event& event) {
    const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    auto reply = m ? std::dynamic_pointer_cast<net::data::s::SActivateKey>(*m) : nullptr;
    if (reply) {
        // A refused code stays in the field, where the player can correct it.
        if (reply->code == 0) txt_input->setText("");
        // The tip key follows from the reply code: 0 gives "activityCode0" and 3 gives
        // "activityCode3".
        addTips("activityCode" + std::to_string(reply->code.value));
    }
    // Outside the check, so the loader also goes when the message has another type.
    com::utils::ShowLoader::remove();
}

}  // namespace game::view::activity
