#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/codec/ByteArray.h"
#include "engine/core/IoLoop.h"

struct addrinfo;

namespace engine {

class TcpListener;

// A non-blocking TCP connection polled by an IoLoop.
// Events are plain callbacks, called only from poll(); a callback may close, reconnect or drop the
// socket. After a user close() no event of that connection is reported.
class TcpSocket final : public Pollable, public std::enable_shared_from_this<TcpSocket> {
    struct Key {};

public:
    enum class State { Idle, Connecting, Connected, Closed };

    // Made through create(); the socket adds itself to the loop (held weakly there).
    static std::shared_ptr<TcpSocket> create(IoLoop& loop);
    explicit TcpSocket(Key) {}
    ~TcpSocket() override;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Starts connecting (numeric IPv4/IPv6 or a host name); drops any previous connection silently.
    // Failures, a refusal or no connection within timeoutMs (0: no limit) are reported through onIoError.
    void connect(const std::string& host, int port, int timeoutMs = 5000);
    // Ends the connection; unsent bytes the kernel does not take at once are dropped.
    void close();

    bool connected() const { return state_ == State::Connected; }
    State state() const { return state_; }

    // Queues bytes and tries to send them; throws engine::Error when not connected.
    void write(std::span<const std::uint8_t> bytes);
    void write(const ByteArray& bytes) { write(std::span<const std::uint8_t>(bytes.data())); }
    // Sends as much of the queue as the kernel takes now; the rest goes out on later polls.
    void flush();
    std::size_t bytesPending() const { return out_.size() - outSent_; }

    // Received bytes accumulate at the end; readers move the position.
    ByteArray& input() { return in_; }
    // Drops the bytes before the read position.
    void compactInput();
    // Off: nothing more is read (the kernel's buffer fills and the peer is held back) until on again.
    void setReading(bool on);
    bool reading() const { return reading_; }

    std::function<void()> onConnect;
    std::function<void()> onClose;  // the peer or the network ended the connection
    std::function<void(const std::string&)> onIoError;
    std::function<void()> onData;

    void poll() override;
    bool busy() const override;

private:
    friend class TcpListener;
    void adopt(int fd);
    void startNextAddress();
    void checkConnecting();
    bool readAvailable();
    void fail(std::string message);
    void closeFd();
    void freeAddresses();
    std::string peerName() const;

    int fd_ = -1;
    State state_ = State::Idle;
    std::uint64_t generation_ = 0;
    std::string host_;
    int port_ = 0;
    int timeoutMs_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    addrinfo* addresses_ = nullptr;
    addrinfo* nextAddress_ = nullptr;
    std::string lastConnectError_;
    bool justConnected_ = false;
    std::string pendingError_;  // reported on the next poll
    bool pendingClose_ = false;
    bool reading_ = true;
    ByteArray in_;
    std::vector<std::uint8_t> out_;
    std::size_t outSent_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
