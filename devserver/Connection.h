#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/ByteArray.h"
#include "engine/net/TcpSocket.h"

namespace devserver {

class GameServer;
struct Player;

// One client of the game server: reads the identity string, cuts client frames out of the stream and
// hands them to the server; writes server frames through the server's fault plan.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    Connection(GameServer& server, std::shared_ptr<engine::TcpSocket> socket, int id);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int id() const { return id_; }
    bool open() const { return !closed_; }
    bool identified() const { return identified_; }
    int framesSent() const { return framesSent_; }
    int framesReceived() const { return framesReceived_; }
    int lastSequence() const { return lastSequence_; }

    // The account logged in on this connection, by id (0 = none).
    int uid = 0;

    // One server frame: u16 payload length, u16 command, payload.
    void sendFrame(int cmd, const engine::ByteArray& payload);
    // Bytes as they stand, outside the fault plan.
    void sendRaw(std::vector<std::uint8_t> bytes);
    // Frames sent between begin and end answer one request (one write when the plan coalesces).
    void beginBatch();
    void endBatch();
    // Writes what is due: split remainders, delayed frames.
    void pump();
    // Answers the next few requests that arrived; the rest wait for the next turn. Nothing is answered
    // while the client leaves too many replies unread.
    void serve();
    // A whole request waits and may be answered now.
    bool ready() const;
    // Reply bytes not yet taken by the client (queued here and in the socket).
    std::size_t pendingOutput() const;
    Clock::time_point lastHeard() const { return lastHeard_; }
    void close(const std::string& why);

private:
    struct Chunk {
        std::vector<std::uint8_t> bytes;
        Clock::time_point notBefore;
        bool closeAfter = false;
    };
    struct Delayed {
        Clock::time_point due;
        std::vector<std::uint8_t> frame;
    };

    bool outputFull() const;
    void holdOrRead();
    void emit(std::vector<std::uint8_t> frame);
    void enqueue(std::vector<std::uint8_t> bytes, Clock::time_point notBefore, bool closeAfter = false);

    GameServer& server_;
    std::shared_ptr<engine::TcpSocket> socket_;
    int id_;
    bool closed_ = false;
    bool closing_ = false;  // the last frame before a planned close is queued
    bool identified_ = false;
    int framesSent_ = 0;
    int framesReceived_ = 0;
    int lastSequence_ = -1;
    int batchDepth_ = 0;
    std::vector<std::uint8_t> batch_;
    std::deque<Chunk> stream_;
    std::size_t streamBytes_ = 0;
    bool held_ = false;  // requests wait for the client to read its replies
    Clock::time_point lastHeard_ = Clock::now();
    std::vector<Delayed> delayed_;
};

}  // namespace devserver
