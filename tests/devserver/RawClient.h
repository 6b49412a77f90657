#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/com/net/DataBase.h"
#include "client/com/net/FrameReader.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/IoLoop.h"
#include "engine/net/TcpSocket.h"

namespace devserver::test {

// A bare client of the game server for protocol tests: writes client frames by hand and cuts server
// frames out of the stream, on the same loop as the server.
class RawClient {
public:
    struct Frame {
        int cmd = 0;
        std::vector<std::uint8_t> payload;
    };

    RawClient(engine::IoLoop& loop, int port, std::string identity = "CARDGAME-CLIENT-1.0.0.0");

    // Pumps the loop until `done` holds or the time is up; returns `done()`.
    template <class F>
    bool pumpUntil(F done, double seconds = 1.0);
    void pump(double seconds);

    bool connected() const { return socket_->connected(); }
    bool closed() const { return closed_; }
    void sendFrame(int cmd, const engine::ByteArray& payload);
    void send(const com::net::DataBase& msg) { sendFrame(msg.getCmd(), msg.serialize()); }
    void sendRaw(const std::vector<std::uint8_t>& bytes);
    // A client that stops reading what the server sends (the kernel's buffers fill up).
    void stopReading() { socket_->setReading(false); }

    // The first frame of `cmd` not yet taken, waiting up to `seconds`; it and the frames before it
    // are taken.
    std::optional<Frame> waitFor(int cmd, double seconds = 1.0);
    template <class T>
    std::shared_ptr<T> waitMessage(double seconds = 1.0);
    template <class T>
    static std::shared_ptr<T> decode(const Frame& f);

    // Registers (type 1) or logs in (type 2) with a correct signature unless `signature` is given;
    // returns the reply.
    struct LoginReply {
        int status = -1, progress = -1, id = -1;
    };
    LoginReply login(int type, const std::string& account, const std::string& password,
                     std::optional<std::string> signature = std::nullopt, int sid = 1);
    // Registers, creates the role and fetches all data: a ready player.
    void newPlayer(const std::string& account);

    std::vector<Frame> frames;          // received and not yet taken
    std::vector<Frame> all;             // every frame received
    std::vector<std::size_t> arrivals;  // bytes per data arrival
    std::string key = "5a1f0c3b9e7d2468";

private:
    void onData();
    engine::IoLoop& loop_;
    std::shared_ptr<engine::TcpSocket> socket_;
    com::net::FrameReader in_;
    std::string identity_;
    int sequence_ = 0;
    bool closed_ = false;
};

template <class F>
bool RawClient::pumpUntil(F done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return done();
        loop_.pollAll();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
}

template <class T>
std::shared_ptr<T> RawClient::decode(const Frame& f) {
    auto m = std::make_shared<T>();
    engine::ByteArray bytes(f.payload.data(), f.payload.size());
    m->deSerialize(bytes);
    return m;
}

template <class T>
std::shared_ptr<T> RawClient::waitMessage(double seconds) {
    auto f = waitFor(T::CMD, seconds);
    return f ? decode<T>(*f) : nullptr;
}

}  // namespace devserver::test
