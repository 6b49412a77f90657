/*
 * Carries one TCP connection through connecting, transfer and close without blocking on socket
 * I/O. connect() resolves the host and starts on its addresses, and poll() completes that, flushes
 * queued output, reads input and calls the event callbacks. Failures and successful connects are
 * only noted where they occur, in pendingError_ and justConnected_, and reported from poll(). A
 * callback may destroy or reuse the socket, so poll() checks alive_ and generation_ before it goes
 * on.
 */
#include "engine/net/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/Error.h"

namespace engine {

namespace {

// Bounds the work of one poll so a fast peer cannot stall the frame.
constexpr std::size_t kReadBudget = 1 << 20;
// Also the least amount of sent data that flush() bothers to remove from the front of its queue.
constexpr std::size_t kReadChunk = 64 * 1024;
// An emptied input buffer keeps at most this much room, so a burst does not pin memory for good.
constexpr std::size_t kKeptInput = 16 * 1024;

std::string errnoText(int err) {
    return std::strerror(err);
}

// Turns off Nagle's algorithm so that small writes are not held back. The result is ignored
// because the connection works without it, only with more delay.
void setNoDelay(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

}  // namespace

std::shared_ptr<TcpSocket> TcpSocket::create(IoLoop& loop) {
    auto socket = std::make_shared<TcpSocket>(Key{});
    loop.add(socket);
    return socket;
}

TcpSocket::~TcpSocket() {
    *alive_ = false;
    closeFd();
    freeAddresses();
}

std::string TcpSocket::peerName() const {
    // Brackets keep the colons of an IPv6 address apart from the port: ::1 and 80 give [::1]:80.
    if (host_.find(':') != std::string::npos) return "[" + host_ + "]:" + std::to_string(port_);
    return host_ + ":" + std::to_string(port_);
}

void TcpSocket::closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TcpSocket::freeAddresses() {
    if (addresses_) ::freeaddrinfo(addresses_);
    addresses_ = nullptr;
    // nextAddress_ points into the freed list, so it has to be reset along with it.
    nextAddress_ = nullptr;
}

void TcpSocket::connect(const std::string& host, int port, int timeoutMs) {
    closeFd();
    freeAddresses();
    // A poll() that is running a callback sees the changed number and stops, so it does not treat
    // the new connection as the old one.
    ++generation_;
    host_ = host;
    port_ = port;
    timeoutMs_ = timeoutMs;
    // One deadline covers all addresses together. It is set before the name lookup, which blocks,
    // so that time counts as well.
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    in_.clear();
    reading_ = true;
    out_.clear();
    outSent_ = 0;
    pendingError_.clear();
    pendingClose_ = false;
    justConnected_ = false;
    lastConnectError_.clear();
    state_ = State::Connecting;

    if (port <= 0 || port > 65535) {
        fail("connect to " + peerName() + " failed: invalid port");
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    std::string service = std::to_string(port);
    int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses_);
    if (rc != 0) {
        // After a failed lookup the pointer must not reach freeaddrinfo().
        addresses_ = nullptr;
        fail("connect to " + peerName() + " failed: cannot resolve host: " + ::gai_strerror(rc));
        return;
    }
    nextAddress_ = addresses_;
    startNextAddress();
}

// Tries the resolved addresses in order until one is in progress or connected.
void TcpSocket::startNextAddress() {
    while (nextAddress_) {
        addrinfo* a = nextAddress_;
        // Moves on before the attempt, so a later call from checkConnecting() continues with the
        // following address.
        nextAddress_ = a->ai_next;
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastConnectError_ = errnoText(errno);
            continue;
        }
        int rc;
        do {
            rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0 || errno == EINPROGRESS) {
            fd_ = fd;
            setNoDelay(fd_);
            if (rc == 0) {
                state_ = State::Connected;
                // onConnect waits for poll() even when the connection succeeds at once, so it does
                // not run inside connect().
                justConnected_ = true;
                freeAddresses();
            }
            return;
        }
        lastConnectError_ = errnoText(errno);
        ::close(fd);
    }
    freeAddresses();
    fail("connect to " + peerName() +
         " failed: " + (lastConnectError_.empty() ? std::string("no usable address") : lastConnectError_));
}

void TcpSocket::checkConnecting() {
    if (fd_ >= 0) {
        pollfd p{fd_, POLLOUT, 0};
        // A pending connect makes the socket writable when it succeeds and also when it fails;
        // SO_ERROR tells the two apart.
        if (::poll(&p, 1, 0) > 0) {
            int err = 0;
            socklen_t len = sizeof err;
            if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
            if (err == 0) {
                state_ = State::Connected;
                justConnected_ = true;
                freeAddresses();
                return;
            }
            lastConnectError_ = errnoText(err);
            closeFd();
            startNextAddress();
            // If the next address is now in progress, control goes on to the deadline test below,
            // so a row of refusing addresses cannot outlast the limit.
            if (state_ != State::Connecting) return;
        }
    }
    if (state_ == State::Connecting && timeoutMs_ > 0 && std::chrono::steady_clock::now() >= deadline_) {
        freeAddresses();
        fail("connect to " + peerName() + " timed out after " + std::to_string(timeoutMs_) + " ms");
    }
}

// Takes ownership of an accepted descriptor. justConnected_ stays false, so onConnect is not
// called for such a socket.
void TcpSocket::adopt(int fd) {
    fd_ = fd;
    setNoDelay(fd_);
    state_ = State::Connected;
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        char host[NI_MAXHOST];
        char service[NI_MAXSERV];
        // The numeric flags avoid a name lookup, which could block. If this fails the connection
        // still works, with no peer name for its messages.
        if (::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                          NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            host_ = host;
            port_ = std::atoi(service);
        }
    }
}

void TcpSocket::close() {
    // Makes a poll() that called the closing callback return without reporting more events.
    ++generation_;
    if (state_ == State::Connected && bytesPending() > 0) {
        // Best effort: whatever the kernel takes now still goes out.
        ::send(fd_, out_.data() + outSent_, bytesPending(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    closeFd();
    freeAddresses();
    // Only output is dropped; bytes already received stay readable in input().
    out_.clear();
    outSent_ = 0;
    pendingError_.clear();
    pendingClose_ = false;
    justConnected_ = false;
    if (state_ != State::Idle) state_ = State::Closed;
}

// Records the failure without calling anyone, so write() and connect() do not re-enter user code.
// poll() takes a non-empty pendingError_ as the sign of an event, so the message must not be
// empty.
void TcpSocket::fail(std::string message) {
    closeFd();
    state_ = State::Closed;
    justConnected_ = false;
    pendingClose_ = false;
    out_.clear();
    outSent_ = 0;
    pendingError_ = std::move(message);
}

void TcpSocket::write(std::span<const std::uint8_t> bytes) {
    if (state_ != State::Connected) throw Error("TcpSocket.write to " + peerName() + ": not connected");
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    // A send error here does not throw: the socket becomes Closed and the reason reaches onIoError
    // on a poll.
    flush();
}

void TcpSocket::flush() {
    if (state_ != State::Connected) return;
    while (outSent_ < out_.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a
        // SIGPIPE.
        ssize_t n = ::send(fd_, out_.data() + outSent_, out_.size() - outSent_, MSG_NOSIGNAL);
        if (n > 0) {
            outSent_ += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            fail("write to " + peerName() + " failed: " + errnoText(errno));
            return;
        }
    }
    if (outSent_ == out_.size()) {
        out_.clear();
        outSent_ = 0;
    } else if (outSent_ >= kReadChunk && outSent_ * 2 >= out_.size()) {
        // The sent front is removed only when it is at least half the queue, so no more bytes are
        // moved than were sent. With 200000 queued, 90000 sent are left in place, while 100000
        // sent are erased.
        out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(outSent_));
        outSent_ = 0;
    }
}

void TcpSocket::compactInput() {
    auto& bytes = in_.data();
    // The position is clamped so that one beyond the end erases no more than exists. With 100
    // bytes and position 30, 70 bytes remain and reading resumes at 0.
    std::size_t consumed = std::min(in_.position(), bytes.size());
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(consumed));
    if (bytes.empty() && bytes.capacity() > kKeptInput) bytes.shrink_to_fit();
    in_.setPosition(0);
}

void TcpSocket::setReading(bool on) {
    // A peer's close is detected by reading, so it too goes unnoticed while this is off. Queued
    // output is still sent.
    reading_ = on;
}

// Appends what the kernel holds; returns whether anything arrived. Notes a peer close or an error.
// The input grows by what arrived, not by the size of the read chunk.
bool TcpSocket::readAvailable() {
    auto& bytes = in_.data();
    std::size_t total = 0;
    std::array<std::uint8_t, kReadChunk> chunk;
    // The budget is tested before each read, so the total can exceed it by less than one chunk.
    while (total < kReadBudget) {
        ssize_t n = ::recv(fd_, chunk.data(), chunk.size(), 0);
        if (n > 0) {
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
            total += static_cast<std::size_t>(n);
        } else if (n == 0) {
            // Only noted here, so that poll() can deliver the last bytes through onData before
            // onClose.
            pendingClose_ = true;
            break;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else {
            // Bytes read earlier in this call still count as arrived, so onData runs before the
            // error is reported.
            fail("read from " + peerName() + " failed: " + errnoText(errno));
            break;
        }
    }
    return total > 0;
}

void TcpSocket::poll() {
    auto alive = alive_;
    auto generation = generation_;
    // The alive flag has to be tested first, because generation_ is gone once the socket is
    // destroyed.
    auto stillOurs = [&] { return *alive && generation == generation_; };

    if (state_ == State::Connecting) checkConnecting();
    if (justConnected_) {
        justConnected_ = false;
        if (onConnect) {
            auto cb = onConnect;
            cb();
            if (!stillOurs()) return;
        }
    }
    if (state_ == State::Connected) {
        if (bytesPending() > 0) flush();
        // The state is tested again because flush() may have failed and closed the descriptor.
        bool arrived = state_ == State::Connected && reading_ && readAvailable();
        if (arrived && onData) {
            auto cb = onData;
            cb();
            if (!stillOurs()) return;
        }
        // A failed write inside onData clears this flag through fail(), so the connection ends
        // with onIoError instead of onClose.
        if (pendingClose_) {
            pendingClose_ = false;
            closeFd();
            out_.clear();
            outSent_ = 0;
            // The closed state is complete before onClose runs, so the callback can connect()
            // again. Nothing may touch the socket after it.
            state_ = State::Closed;
            if (onClose) {
                auto cb = onClose;
                cb();
            }
            return;
        }
    }
    if (!pendingError_.empty()) {
        // The message moves to a local because the callback may destroy the socket or start a new
        // connection.
        std::string message = std::move(pendingError_);
        pendingError_.clear();
        if (onIoError) {
            auto cb = onIoError;
            cb(message);
        }
    }
}

bool TcpSocket::busy() const {
    // An event that has been noted but not reported counts as work even when the descriptor is
    // already closed.
    if (justConnected_ || !pendingError_.empty() || pendingClose_) return true;
    if (fd_ < 0) return false;
    if (state_ == State::Connecting || bytesPending() > 0) return true;
    pollfd p{fd_, POLLIN, 0};
    // Waiting input counts only while reading is on, since poll() would otherwise leave it where
    // it is.
    return state_ == State::Connected && reading_ && ::poll(&p, 1, 0) > 0;
}

}  // namespace engine
