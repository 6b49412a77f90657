/*
 * Shows connection messages in a small dialog and turns a tap on OK into the action that fits the
 * text on display. The text itself is the dialog's state: pressOk() compares it with the strings
 * builtIn() yields, so a message must be set with exactly the string of its key to get its action.
 * setText() works before and after init(): early text waits in text_ until the field is created
 * from it.
 */
#include "client/game/net/ReconnectDlg.h"

#include <any>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/data/Val.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/sdk/AccountManager.h"

namespace game::net {

namespace {

std::string builtIn(std::string_view name) {
    return game::data::Val::getlange(name, game::common::Config::Device_Lan);
}

}  // namespace

void ReconnectDlg::show(const std::string& text) {
    auto dlg = com::dialog::DialogMgr::instance()->open<ReconnectDlg>(text);
    if (dlg) dlg->setText(text);
}

bool ReconnectDlg::isOpen() {
    return com::dialog::DialogMgr::instance()->isShow<ReconnectDlg>();
}

void ReconnectDlg::remove() {
    com::dialog::DialogMgr::instance()->deleteDlg<ReconnectDlg>();
}

engine::Ptr<ReconnectDlg> ReconnectDlg::current() {
    return com::dialog::DialogMgr::instance()->getDlg<ReconnectDlg>();
}

void ReconnectDlg::init() {
    bg_ = std::make_shared<engine::Quad>(520, 240, engine::Color::fromRGB(0x2b2118));
    addChild(bg_);
    field_ = engine::TextField::create(com::view::ViewRuntime::fonts(), 480, 140, text_);
    field_->setPosition(20, 20);
    addChild(field_);
    ok_ = com::view::Clickable::create<com::view::Clickable>();
    auto face = std::make_shared<engine::Quad>(160, 50, engine::Color::fromRGB(0x6b8e23));
    ok_->addChild(face);
    auto label = engine::TextField::create(com::view::ViewRuntime::fonts(), 160, 50, builtIn("OK"));
    ok_->addChild(label);
    ok_->setPosition(180, 175);
    ok_->setName("btn_ok");
    // A strong pointer would make a cycle, since the dialog owns ok_ and ok_ holds this handler.
    // shared_from_this() needs an existing shared owner, so init() cannot run from the
    // constructor.
    std::weak_ptr<ReconnectDlg> weak = std::static_pointer_cast<ReconnectDlg>(shared_from_this());
    ok_->addClickDuz([weak](com::view::Clickable&) {
        if (auto self = weak.lock()) self->pressOk();
    });
    addChild(ok_);
}

void ReconnectDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                        const Callback& okFunction, const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    // The pointer form of any_cast gives null for an empty or non-string parameter, which leaves
    // the text as it was.
    if (auto t = std::any_cast<std::string>(&parameter)) setText(*t);
    setToCenter();
}

void ReconnectDlg::setText(const std::string& text) {
    text_ = text;
    if (field_) field_->setText(text);
    // Brings the button back for a new message after the waiting text has hidden it.
    if (ok_) ok_->setVisible(true);
}

void ReconnectDlg::pressOk() {
    if (text_ == builtIn("connect_again")) {
        game::net::message::ConnectMessage::connect([] {
            com::utils::ShowLoader::remove();
            com::utils::RollTips::addLangue("connect_ok");
        });
        setText(builtIn("connect_tips"));
        // Must come after setText(), which shows the button again; while hidden it offers no
        // second tap during the wait.
        if (ok_) ok_->setVisible(false);
        return;
    }
    // The copy keeps the comparisons below independent of what close() does to the dialog.
    const std::string text = text_;
    close();
    if (text == builtIn("ServerClose") || text == builtIn("elsewhereLogin")) {
        if (game::net::message::ConnectMessage::hooks.logout)
            game::net::message::ConnectMessage::hooks.logout();
    } else if (text == builtIn("update_data")) {
        sdk::AccountManager::exitApp();
    }
}

}  // namespace game::net
