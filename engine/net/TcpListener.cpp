/*
 * Opens a listening socket and turns incoming connections into TcpSocket objects. create()
 * resolves the host, takes the first address that can be bound and listened on, and joins the loop
 * only once that has worked. After that poll() accepts peers without blocking and passes them to
 * onAccept, while busy() tells whether one is waiting. The shared alive_ flag lets poll() notice
 * that a callback has destroyed the listener.
 */
#include "engine/net/TcpListener.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Error.h"

namespace engine {

namespace {
// Limits the accept calls of one poll; further peers wait in the kernel's queue for the next one.
constexpr int kAcceptBudget = 64;
}

std::shared_ptr<TcpListener> TcpListener::create(IoLoop& loop, const std::string& host, int port,
                                                 int backlog) {
    auto listener = std::make_shared<TcpListener>(Key{}, loop);
    std::string where = host + ":" + std::to_string(port);
    if (port < 0 || port > 65535) throw Error("TcpListener on " + where + ": invalid port");

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_PASSIVE makes an empty host, passed as null, mean all local interfaces.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    int rc = ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) throw Error("TcpListener on " + where + ": cannot resolve host: " + ::gai_strerror(rc));

    std::string lastError = "no usable address";
    for (addrinfo* a = found; a; a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = std::strerror(errno);
            continue;
        }
        // Lets a restarted program bind its port while old connections on it are still in
        // TIME_WAIT.
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, backlog) != 0) {
            // The reason is saved before close(), which may change errno.
            lastError = std::strerror(errno);
            ::close(fd);
            continue;
        }
        listener->fd_ = fd;
        break;
    }
    ::freeaddrinfo(found);
    if (listener->fd_ < 0) throw Error("TcpListener on " + where + ": " + lastError);

    sockaddr_storage addr{};
    // Port 0 lets the kernel choose, so the real number is read back: if it picks 49152, port()
    // returns 49152.
    socklen_t len = sizeof addr;
    ::getsockname(listener->fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    if (addr.ss_family == AF_INET6) {
        listener->port_ = ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
    } else {
        listener->port_ = ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    }
    loop.add(listener);
    return listener;
}

TcpListener::~TcpListener() {
    *alive_ = false;
    close();
}

void TcpListener::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TcpListener::poll() {
    // The callback may destroy the listener, so the loop tests this copy before it looks at fd_
    // again.
    auto alive = alive_;
    for (int i = 0; i < kAcceptBudget && *alive && fd_ >= 0; ++i) {
        // An accepted socket does not inherit the non-blocking mode of the listener on Linux, so
        // it is requested here.
        int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // EAGAIN, or a resource limit that the next poll retries
        }
        auto peer = TcpSocket::create(loop_);
        peer->adopt(fd);
        if (onAccept) {
            // Calling a copy lets the handler replace onAccept or drop the listener while it runs.
            // With no handler, peer is the last owner and its destructor closes the connection.
            auto cb = onAccept;
            cb(std::move(peer));
        }
    }
}

bool TcpListener::busy() const {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    // A zero timeout only looks; the waiting peer stays in the queue for poll() to accept.
    return ::poll(&p, 1, 0) > 0;
}

}  // namespace engine
