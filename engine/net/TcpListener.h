#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/IoLoop.h"
#include "engine/net/TcpSocket.h"

namespace engine {

// A listening TCP socket polled by an IoLoop; each accepted peer becomes a connected TcpSocket
// added to the same loop. The loop must outlive the listener.
class TcpListener final : public Pollable {
    struct Key {};

public:
    // Binds host:port (port 0 picks a free one) and listens; throws engine::Error on failure.
    static std::shared_ptr<TcpListener> create(IoLoop& loop, const std::string& host = "127.0.0.1",
                                               int port = 0, int backlog = 64);
    TcpListener(Key, IoLoop& loop) : loop_(loop) {}
    ~TcpListener() override;
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    int port() const { return port_; }
    bool listening() const { return fd_ >= 0; }
    void close();

    // Without a handler accepted peers are closed at once.
    std::function<void(std::shared_ptr<TcpSocket>)> onAccept;

    void poll() override;
    bool busy() const override;

private:
    IoLoop& loop_;
    int fd_ = -1;
    int port_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
