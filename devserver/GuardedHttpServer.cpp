#include "devserver/GuardedHttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "devserver/DeadlineStream.h"
#include "engine/core/Log.h"

namespace devserver {

namespace {
// Closing with unread bytes resets the connection, and the client may lose the answer it has not read
// yet (a 413, say): the server stops writing, then reads and drops what still comes for a moment.
void lingeringClose(int sock) {
    ::shutdown(sock, SHUT_WR);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::size_t dropped = 0;
    char buf[16 * 1024];
    while (dropped < 8 * 1024 * 1024 && std::chrono::steady_clock::now() < end) {
        pollfd p{sock, POLLIN, 0};
        if (::poll(&p, 1, 50) < 0 && errno != EINTR) break;
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::recv(sock, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) break;
        if (n > 0) dropped += static_cast<std::size_t>(n);
    }
    ::close(sock);
}

bool carriesBody(const httplib::Request& req) {
    return req.method == "POST" || req.method == "PUT" || req.method == "PATCH" || req.method == "DELETE" ||
           req.method == "PRI";
}
}  // namespace

GuardedHttpServer::GuardedHttpServer(Limits limits) : limits_(limits) {
    set_payload_max_length(limits_.bodyBytes);
    // cpp-httplib owns and deletes the queue it is handed.
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const int refusal = bodyRefusal(req);
        if (refusal == 0) return HandlerResponse::Unhandled;
        res.status = refusal;
        res.set_header("Connection", "close");
        engine::log::info("devserver: " + req.method + " " + req.path + " refused with " +
                          std::to_string(refusal) + " before its body");
        return HandlerResponse::Handled;
    });
}

int GuardedHttpServer::bodyRefusal(const httplib::Request& req) const {
    if (!carriesBody(req)) return 0;
    // A body read in chunks or up to the end of the connection has no bound known beforehand.
    if (req.has_header("Transfer-Encoding") || !req.has_header("Content-Length")) return 411;
    const std::string& text = req.get_header_value("Content-Length");
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return 413;
    return std::stoull(text) > limits_.bodyBytes ? 413 : 0;
}

void GuardedHttpServer::widenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, kListenBacklog);
}

bool GuardedHttpServer::admit(const std::string& client) {
    std::lock_guard lock(mutex_);
    int& n = open_[client];
    if (n >= limits_.connectionsPerClient) return false;
    ++n;
    return true;
}

void GuardedHttpServer::leave(const std::string& client) {
    std::lock_guard lock(mutex_);
    if (--open_[client] <= 0) open_.erase(client);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    // An answer goes out as its head, then its body: held back for the client's delayed
    // acknowledgement, the body would wait some 40 ms.
    const int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::string client;
    int port = 0;
    DeadlineStream(sock, std::chrono::seconds(write_timeout_sec_)).get_remote_ip_and_port(client, port);
    if (admit(client)) {
        serve(sock);
        leave(client);
    } else {
        static constexpr char kBusy[] =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(sock, kBusy, sizeof kBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    lingeringClose(sock);
    return true;
}

// Keep-alive as cpp-httplib does it, each request with its own deadline.
void GuardedHttpServer::serve(socket_t sock) {
    DeadlineStream stream(sock, std::chrono::seconds(write_timeout_sec_));
    const auto requestTime = std::chrono::duration_cast<DeadlineStream::Clock::duration>(
        std::chrono::duration<double>(limits_.requestSeconds));
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.waitForRequest(std::chrono::seconds(keep_alive_timeout_sec_),
                                   [this] { return svr_sock_ == INVALID_SOCKET; }))
            return;
        stream.setDeadline(DeadlineStream::Clock::now() + requestTime);
        bool closed = false;
        const bool ok = process_request(stream, left == 1, closed, [&](httplib::Request& req) {
            // The body of a refused request is never read, so it cannot be taken for a next request.
            if (bodyRefusal(req) != 0) closed = true;
            // Several ranges could name the same bytes many times over: the whole body is sent once.
            if (req.ranges.size() > 1) req.ranges.clear();
        });
        if (!ok || closed) return;
    }
}

}  // namespace devserver
