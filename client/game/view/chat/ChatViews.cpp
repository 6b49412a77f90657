/*
 * Connects the message store to the chat views through callbacks, so the store can open marquees,
 * ask which channel is on show and read the time. install registers the dialogs first, then
 * installs the two managers and creates them, and last fills in the hooks. closeAll takes down the
 * chat controller and both marquees.
 */
#include "client/game/view/chat/ChatViews.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/managers/ZRRankListInfoManager.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/view/FeedBack/FeedBackDlg.h"
#include "client/game/view/SystemSet/SystemSetDlg.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/chat/component/ZRChatMaxComponent.h"
#include "client/game/view/chat/component/ZRMessageHornComponent.h"
#include "client/game/view/chat/component/ZRMessageSystemComponent.h"
#include "client/game/view/email/EmailDlg.h"
#include "client/game/view/rank/RankDlg.h"
#include "engine/anim/Juggler.h"

namespace game::view::chat {

using managers::ZRMessageInfoManager;

void ChatViews::install() {
    com::dialog::DialogMgr::registerDialog<component::ZRChatMaxComponent>("ZRChatMaxComponent");
    com::dialog::DialogMgr::registerDialog<SystemSet::SystemSetDlg>("SystemSetDlg");
    com::dialog::DialogMgr::registerDialog<FeedBack::FeedBackDlg>("FeedBackDlg");
    com::dialog::DialogMgr::registerDialog<email::EmailDlg>("EmailDlg");
    com::dialog::DialogMgr::registerDialog<rank::RankDlg>("RankDlg");
    ZRMessageInfoManager::install();
    managers::ZRRankListInfoManager::install();
    // Both observe their commands from now on (the holder may have been made before the factories).
    ZRMessageInfoManager::instance();
    managers::ZRRankListInfoManager::instance();
    // Each hook is set only while it is empty, so a repeated install changes nothing and a hook
    // that was set earlier stays in place.
    if (!ZRMessageInfoManager::openHorn)
        ZRMessageInfoManager::openHorn = [](const ZRMessageInfoManager::Line& l) {
            component::ZRMessageHornComponent::open(*l);
        };
    if (!ZRMessageInfoManager::openSystem)
        ZRMessageInfoManager::openSystem = [](const ZRMessageInfoManager::Line& l) {
            component::ZRMessageSystemComponent::open(*l);
        };
    // The channel is read at each call, not captured now, so the store sees the tab chosen last.
    if (!ZRMessageInfoManager::shownChannel)
        ZRMessageInfoManager::shownChannel = [] { return component::ZRChatMaxComponent::indexChannel; };
    if (!ZRMessageInfoManager::clock)
        ZRMessageInfoManager::clock = [] {
            // The juggler's elapsed time is scaled by 1000, so 2.5 is reported as 2500. Until a
            // juggler exists the clock stands at 0.
            return com::view::ViewRuntime::hasJuggler()
                       ? com::view::ViewRuntime::juggler().elapsedTime() * 1000
                       : 0.0;
        };
}

// The full chat dialog is not among the views closed here; its own dispose does its clean-up.
void ChatViews::closeAll() {
    component::ZRChatControllerComponent::close();
    component::ZRMessageHornComponent::close();
    component::ZRMessageSystemComponent::close();
}

}  // namespace game::view::chat
