/*
 * Puts a time limit on socket reads and writes by polling before each transfer. Reads share one
 * fixed deadline and are served from a small buffer, while each write gets its own timeout. The
 * deadline starts at construction time, so it must be moved ahead before a request is read. The
 * descriptor is used here but not closed.
 */
#include "devserver/DeadlineStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace devserver {

namespace {

// Polls for `events` until the time; false when it passed first.
bool waitFor(int fd, short events, DeadlineStream::Clock::time_point until) {
    for (;;) {
        // Rounds down to whole milliseconds, so less than one left counts as passed. It is worked
        // out anew on each turn, so an interrupted poll does not lengthen the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - DeadlineStream::Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        // The cap keeps the value within an int; a longer wait simply polls again.
        const int rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000 * 1000)));
        if (rc > 0) return true;
        if (rc < 0 && errno != EINTR) return false;
    }
}

void nameOf(const sockaddr_storage& addr, socklen_t len, std::string& ip, int& port) {
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    // Numeric flags avoid name lookups. On failure the caller's values stay as they were.
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&addr), len, host, sizeof host, service,
                      sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

}  // namespace

DeadlineStream::DeadlineStream(int fd, std::chrono::milliseconds writeTimeout)
    : fd_(fd), writeTimeout_(writeTimeout) {}

bool DeadlineStream::waitReadable(Clock::time_point until) const {
    // Buffered bytes have already left the socket, where poll no longer sees them, so they are
    // checked first and count even after the deadline.
    return offset_ < length_ || waitFor(fd_, POLLIN, until);
}

bool DeadlineStream::waitForRequest(std::chrono::milliseconds idle, const std::function<bool()>& stopping) {
    const auto end = Clock::now() + idle;
    // In short slices, so that a server stopping does not wait for idle keep-alive connections.
    while (Clock::now() < end) {
        if (stopping()) return false;
        if (waitReadable(std::min(end, Clock::now() + std::chrono::milliseconds(50)))) return true;
    }
    return false;
}

bool DeadlineStream::is_readable() const {
    return waitReadable(deadline_);
}

bool DeadlineStream::is_writable() const {
    return waitFor(fd_, POLLOUT, Clock::now() + writeTimeout_);
}

ssize_t DeadlineStream::read(char* ptr, size_t size) {
    // The socket is read only when the buffer is used up, so a call may return less than asked: at
    // most 4096 bytes even for a size of 10000.
    if (offset_ == length_) {
        if (!waitFor(fd_, POLLIN, deadline_)) return -1;
        ssize_t n;
        do {
            n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) return n;
        offset_ = 0;
        length_ = static_cast<std::size_t>(n);
    }
    const std::size_t taken = std::min(size, length_ - offset_);
    std::memcpy(ptr, buffer_.data() + offset_, taken);
    offset_ += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    ssize_t n;
    do {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE. The
        // count returned may be below size.
        n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) nameOf(addr, len, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) nameOf(addr, len, ip, port);
}

}  // namespace devserver
