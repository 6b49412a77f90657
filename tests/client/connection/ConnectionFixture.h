/*
 * Runs the real client connection code in a headless application against a scripted server on
 * loopback. SetUp clears the static client state, hooks the dialogs and points the client at a
 * fresh Peer; a test then connects, passes frames both ways and pumps the main loop until the
 * effect shows. Client and peer share one IoLoop, so a test has to step the application for
 * traffic to move. Two clocks are kept apart: realTime moves the watchdog's, frameTime the frame
 * clock.
 */
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/com/net/SettingsFile.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/common/Config.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/ReconnectDlg.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GlobalMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/support/ClientStage.h"
#include "engine/codec/ByteArray.h"
#include "engine/net/TcpListener.h"

namespace connection_test {

using game::net::GameSocket;
namespace msg = game::net::message;

// The watchdog's real-time clock, stepped by the tests.
inline std::chrono::steady_clock::time_point& fakeNow() {
    // Starts at the real time of the first call and from then on moves just by what realTime adds.
    static std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    return t;
}

inline engine::Application& app() {
    // Built at the first call and shared by all tests of the process, which is why resetState has
    // to undo what a test leaves behind.
    static engine::Application application([] {
        engine::Application::Options o;
        o.headless = true;
        o.timerClock = engine::Clock([] { return fakeNow(); });
        return o;
    }());
    return application;
}

inline const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="load_connect" value="Loading"/>
  <item id="login" value="Logging in"/>
  <item id="loginSuccess" value="Welcome"/>
  <item id="userExist" value="Account exists"/>
</langue>)";

// One frame as the client wrote it.
struct ClientFrame {
    // Counts the payload alone, without the five header bytes.
    int length = 0;
    int sequence = 0;
    int cmd = 0;
    std::vector<std::uint8_t> payload;
};

// The scripted server: a listener on loopback and the connections it accepted, newest last.
class Peer {
public:
    explicit Peer(engine::IoLoop& loop) {
        listener_ = engine::TcpListener::create(loop);
        listener_->onAccept = [this](std::shared_ptr<engine::TcpSocket> s) {
            conns_.push_back(std::move(s));
        };
    }
    int port() const { return listener_->port(); }
    std::size_t connections() const { return conns_.size(); }
    engine::TcpSocket& conn(std::size_t i) { return *conns_.at(i); }
    engine::TcpSocket& last() { return *conns_.back(); }
    // Nothing here consumes the input, so the buffer keeps the bytes since the connection opened
    // and frames() can parse it from the start each time. The reference follows the live buffer;
    // receivedLast returns a copy.
    const std::vector<std::uint8_t>& received(std::size_t i) { return conns_.at(i)->input().data(); }
    std::vector<std::uint8_t> receivedLast() { return conns_.back()->input().data(); }
    // The frames after the 23 identity bytes of connection i (only whole frames).
    std::vector<ClientFrame> frames(std::size_t i) {
        const auto& b = received(i);
        std::vector<ClientFrame> out;
        std::size_t p = 23;
        while (p + 5 <= b.size()) {
            ClientFrame f;
            // The header is big-endian: length in two bytes, sequence in one, command in two.
            // Bytes 0x2A 0xF8 make command 0x2A * 256 + 0xF8 = 11000.
            f.length = (b[p] << 8) | b[p + 1];
            f.sequence = b[p + 2];
            f.cmd = (b[p + 3] << 8) | b[p + 4];
            // A frame still arriving ends the parse. With length 4 and 8 bytes left, 9 are needed,
            // so it is left for a later call.
            if (p + 5 + static_cast<std::size_t>(f.length) > b.size()) break;
            f.payload.assign(
                b.begin() + static_cast<std::ptrdiff_t>(p + 5),
                b.begin() + static_cast<std::ptrdiff_t>(p + 5 + static_cast<std::size_t>(f.length)));
            p += 5 + static_cast<std::size_t>(f.length);
            out.push_back(std::move(f));
        }
        return out;
    }
    std::vector<int> cmds(std::size_t i) {
        std::vector<int> out;
        for (const auto& f : frames(i)) out.push_back(f.cmd);
        return out;
    }
    void sendRaw(const std::vector<std::uint8_t>& bytes) {
        // Writes to the newest connection; back() on an empty list is undefined, so the client
        // must have connected first.
        conns_.back()->write(std::span<const std::uint8_t>(bytes));
        conns_.back()->flush();
    }
    void close() { listener_->close(); }

private:
    std::shared_ptr<engine::TcpListener> listener_;
    std::vector<std::shared_ptr<engine::TcpSocket>> conns_;
};

// A server frame: u16 length, u16 command, payload.
inline std::vector<std::uint8_t> serverFrame(int cmd, const std::vector<std::uint8_t>& payload) {
    // Unlike the client's frames these carry no sequence byte, so the header is four bytes. The
    // length field has 16 bits, which limits a payload to 65535 bytes.
    std::vector<std::uint8_t> f{static_cast<std::uint8_t>(payload.size() >> 8),
                                static_cast<std::uint8_t>(payload.size() & 0xff),
                                static_cast<std::uint8_t>(cmd >> 8), static_cast<std::uint8_t>(cmd & 0xff)};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}
template <class M>
std::vector<std::uint8_t> frameOf(const M& m) {
    return serverFrame(M::CMD, m.serialize().data());
}
// Lets a test hand several frames to one sendRaw call, so that they leave in a single write.
inline std::vector<std::uint8_t> join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A headless app, a loopback peer, the controllers and clean connection state for every test.
class Connection : public clienttest::ClientStage<app> {
protected:
    Connection() : ClientStage(kPack, Layers::Reused) {}
    void SetUp() override {
        ClientStage::SetUp();
        auto& a = app();
        game::common::Config::Device_Lan = "en";
        com::net::SettingsFile::active = com::net::ServerSettings{};
        game::net::data::AddCmd::init();
        msg::GlobalMessage::install(&a.ioLoop(), &a.timers());
        msg::GlobalMessage::getInstance();
        // Has to come before the hooks below are set, because it empties them.
        resetState();
        dialogs.clear();
        GameSocket::hooks.openMessageDialog = [this](const std::string& t) { dialogs.push_back(t); };
        GameSocket::hooks.isMessageDialogOpen = [this] { return dialogOpen; };
        // Stores how many dialogs had been opened by then, which tells a removal before a dialog
        // from one after it.
        GameSocket::hooks.removeMessageDialog = [this] { removed.push_back(dialogs.size()); };
        peer = std::make_unique<Peer>(a.ioLoop());
        game::common::Constants::IP = "127.0.0.1";
        game::common::Constants::PORT = peer->port();
    }
    void TearDown() override {
        // The client closes while its peer still exists. The hooks are emptied afterwards because
        // they hold this fixture and often locals of the test.
        GameSocket::instance()->close(true);
        peer.reset();
        resetState();
        ClientStage::TearDown();
    }
    static void resetState() {
        GameSocket::hooks = {};
        msg::ConnectMessage::hooks = {};
        msg::ConnectMessage::isPingOk = true;
        msg::RoleInfomationMessage::hooks = {};
        msg::GameMessage::hooks = {};
        com::singleton::AccountState::resetAll();
        msg::GlobalMessage::getInstance().clear();
        msg::Message::dic_loader.clear();
        game::common::Constants::username.clear();
        game::common::Constants::password.clear();
    }

    // Passes of the main loop without moving the frame clock, until `done` or about two seconds.
    static bool pumpUntil(const std::function<bool()>& done) {
        // Each pass sleeps at least one millisecond, hence the two seconds. The condition is
        // tested after the step, so one pass runs even if it already holds.
        for (int i = 0; i < 2000; ++i) {
            app().step(0);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Runs a fixed number of passes, for tests that show nothing more happens and so have no
    // condition to wait for.
    static void pump(int passes = 20) {
        for (int i = 0; i < passes; ++i) {
            app().step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Makes a real scene of class T the current one.
    template <class T>
    static void showScene(const std::any& data = {}) {
        com::scene::SceneMgr::instance()->changeScene<T>(data);
    }
    // Connects through the controller and waits for the peer to hold the identity.
    void connect(std::function<void()> callback = {}) {
        // Counting first keeps an earlier connection from satisfying the wait. The three
        // conditions cover the accept, the 23 identity bytes and the client's own view. A failed
        // ASSERT here leaves this helper, not the test body.
        const std::size_t before = peer->connections();
        msg::ConnectMessage::connect(std::move(callback));
        ASSERT_TRUE(pumpUntil([&] {
            return peer->connections() > before && peer->receivedLast().size() >= 23 &&
                   GameSocket::instance()->connected();
        }));
    }
    // Waits until connection i holds at least n whole frames.
    void waitFrames(std::size_t i, std::size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return peer->frames(i).size() >= n; }));
    }
    // Moves the watchdog's clock and lets the timers run.
    static void realTime(std::int64_t millis) {
        fakeNow() += std::chrono::milliseconds(millis);
        app().step(0);
    }
    static void frameTime(double seconds) { advance(seconds); }

    std::unique_ptr<Peer> peer;
    std::vector<std::string> dialogs;
    std::vector<std::size_t> removed;
    bool dialogOpen = false;
};

}  // namespace connection_test
