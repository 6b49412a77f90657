/*
 * Adds a reply watchdog and connection-lost handling to the TCP transport. sendData stamps each
 * command, dispatchData removes the stamp when a message with that command arrives, and onTimer
 * looks for stamps that are too old. A late reply, a closed connection and a send while
 * disconnected all lead to getMsgDialog.
 */
#include "client/game/net/GameSocket.h"

#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Config.h"
#include "client/game/data/Val.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/ReconnectDlg.h"
#include "client/game/utils/ZRLogger.h"

namespace game::net {

std::shared_ptr<GameSocket> GameSocket::instance() {
    return com::singleton::Singleton::getInstance<GameSocket>();
}

void GameSocket::attach(engine::IoLoop* loop, engine::RealTimerSource* timers) {
    setIoLoop(loop);
    // The running timer belongs to the old source, so it is stopped; the next successful connect
    // starts one on the new source.
    if (timers_ != timers) stopTimer();
    timers_ = timers;
}

std::int64_t GameSocket::now() const {
    return timers_ ? timers_->millis() : 0;
}

void GameSocket::startTimer() {
    if (!timers_ || _timer.connected()) return;
    auto self = std::static_pointer_cast<GameSocket>(shared_from_this());
    std::weak_ptr<GameSocket> weak = self;
    _timer = timers_->setInterval(
        self,
        [weak] {
            // The weak pointer means the callback itself does not keep the socket alive.
            if (auto s = weak.lock()) s->onTimer();
        },
        TIMER_MS);
}

void GameSocket::stopTimer() {
    _timer.disconnect();
}

void GameSocket::sendData(const com::net::IData& message) {
    if (!connected()) {
        getMsgDialog();
        return;
    }
    // There is one stamp per command, so sending the same command again restarts its wait.
    _hash[message.getCmd()] = now();
    TcpSocket::sendData(message);
}

void GameSocket::close(bool self) {
    // A client close (logout, a new server) ends the wait for every reply of this connection.
    if (self) {
        _hash.clear();
        stopTimer();
    }
    TcpSocket::close(self);
}

void GameSocket::dispatchData(const std::shared_ptr<com::net::DataBase>& message) {
    // The stamp goes before the handlers run, so a handler that sends the same command again keeps
    // its fresh stamp.
    _hash.erase(message->getCmd());
    TcpSocket::dispatchData(message);
}

void GameSocket::removeListener() {
    TcpSocket::removeListener();
    stopTimer();
    socketConnected.removeAll();
    socketClose.removeAll();
    ioError.removeAll();
    securityError.removeAll();
}

void GameSocket::connectHandler() {
    TcpSocket::connectHandler();
    if (!connected()) return;
    startTimer();
    // Old stamps are dropped before listeners are told, so requests they send on connecting stay
    // watched.
    _hash.clear();
    auto self = std::static_pointer_cast<GameSocket>(shared_from_this());
    socketConnected.dispatch(*self);
}

void GameSocket::closeHandler() {
    // A listener may release the last outside reference; this one keeps the object alive until the
    // handler ends.
    auto keep = shared_from_this();
    game::utils::ZRLogger::warn("[GameSocket.closeHandler] This Socket Close!");
    socketClose.dispatch(*this);
    _hash.clear();
    getMsgDialog();
    TcpSocket::closeHandler();
}

void GameSocket::ioErrorHandler(const std::string& what) {
    auto keep = shared_from_this();
    game::utils::ZRLogger::warn("[GameSocket.IoErrorHandler] This Socket Error! " + what);
    ioError.dispatch(*this);
    TcpSocket::ioErrorHandler(what);
}

void GameSocket::securityErrorHandler() {
    TcpSocket::securityErrorHandler();
    game::utils::ZRLogger::warn("[GameSocket.securityErrorHandler] This Socket SecurityError!");
}

void GameSocket::onTimer() {
    const std::int64_t t = now();
    for (const auto& [cmd, stamp] : _hash) {
        // With a request stamped at 1000 and trips at even seconds, the trip at 12000 sees 11000
        // and passes, while the one at 14000 sees 13000 and reports it.
        if (t - stamp > REPLY_LIMIT_MS) {
            stopTimer();
            getMsgDialog(std::to_string(cmd));
            // Leaving at once matters: the dialog handling can lead to a logout that clears the
            // map being iterated.
            return;
        }
    }
}

void GameSocket::getMsgDialog(const std::string& cmd) {
    // The guide check comes first, so a running guide ends in a logout even during a battle, and
    // no dialog opens.
    if (hooks.isGuideRunning && hooks.isGuideRunning()) {
        com::utils::RollTips::addLangue("un_connect");
        if (hooks.logout) hooks.logout();
        com::utils::ShowLoader::remove();
        return;
    }
    // A battle plays back exactly while the player model's game-over flag is down.
    const bool battle =
        hooks.isBattleRunning ? hooks.isBattleRunning() : !game::managers::GameMgr::instance()->isGameover;
    if (battle) return;
    if (cmd == "22002") com::view::ViewDispatcher::dispatch("9");
    // Several failures can arrive in a row; an open dialog is left as it is, and only the loader
    // is removed.
    const bool open = hooks.isMessageDialogOpen ? hooks.isMessageDialogOpen() : ReconnectDlg::isOpen();
    if (!open) {
        const std::string text = game::data::Val::getlange("connect_again", game::common::Config::Device_Lan);
        if (hooks.openMessageDialog)
            hooks.openMessageDialog(text);
        else
            ReconnectDlg::show(text);
    }
    com::utils::ShowLoader::remove();
}

}  // namespace game::net
