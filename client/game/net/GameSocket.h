#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/com/net/TcpSocket.h"
#include "engine/anim/RealTimerSource.h"
#include "engine/signal/Signal.h"

namespace game::net {

// The connection to the game server (one, in the instance registry). On top of the transport it keeps
// the send time of each request that waits for its reply, checks them every 2 s of real time and
// reports a reply missing for more than 12 s once per connection, and runs one connection-lost
// handling for every way the connection fails.
class GameSocket final : public com::net::TcpSocket {
public:
    static constexpr std::int64_t TIMER_MS = 2000;
    static constexpr std::int64_t REPLY_LIMIT_MS = 12000;

    // What the connection-lost handling needs from later parts of the client; unset hooks do nothing
    // (or answer false). The message dialog hooks default to the stand-in reconnect dialog.
    struct Hooks {
        std::function<bool()> isGuideRunning;
        std::function<bool()> isBattleRunning;  // a battle plays back; unset: GameMgr's isGameover is false
        std::function<void()> logout;
        std::function<bool()> isMessageDialogOpen;
        std::function<void(const std::string& text)> openMessageDialog;
        std::function<void()> removeMessageDialog;
    };
    inline static Hooks hooks;

    static std::shared_ptr<GameSocket> instance();

    // The loop that polls the socket and the real-time timers of the watchdog.
    void attach(engine::IoLoop* loop, engine::RealTimerSource* timers);

    // Drops the message (after the connection-lost handling) when not connected; else stamps and writes.
    void sendData(const com::net::IData& message) override;
    void sendData(const std::shared_ptr<com::net::IData>& message) {
        if (message) sendData(*message);
    }
    void close(bool self = false) override;

    // The connection-lost handling; cmd is the command of a missing reply, or empty.
    void getMsgDialog(const std::string& cmd = "");

    const std::map<int, std::int64_t>& stamps() const { return _hash; }
    bool timerRunning() const { return _timer.connected(); }
    // One watchdog trip, as the timer runs it.
    void onTimer();

    engine::Signal<GameSocket&> socketConnected;
    engine::Signal<GameSocket&> socketClose;
    engine::Signal<GameSocket&> ioError;
    engine::Signal<GameSocket&> securityError;

protected:
    void dispatchData(const std::shared_ptr<com::net::DataBase>& message) override;
    void removeListener() override;
    void connectHandler() override;
    void closeHandler() override;
    void ioErrorHandler(const std::string& what) override;
    void securityErrorHandler() override;

private:
    std::int64_t now() const;
    void startTimer();
    void stopTimer();

    engine::RealTimerSource* timers_ = nullptr;
    std::map<int, std::int64_t> _hash;
    engine::TimerHandle _timer;
};

}  // namespace game::net
