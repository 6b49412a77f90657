#pragma once
#include <httplib.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace devserver {

// cpp-httplib's server with the bounds one client must not pass: the whole request within a time, a
// body of limited size (413 past it, 411 without a length), a few connections per client address, and
// several byte ranges served as the whole body instead of one copy per range.
class GuardedHttpServer final : public httplib::Server {
public:
    struct Limits {
        double requestSeconds = 10;
        std::size_t bodyBytes = 1024 * 1024;
        int connectionsPerClient = 8;
    };
    static constexpr int kThreads = 32;
    static constexpr int kListenBacklog = 512;

    explicit GuardedHttpServer(Limits limits);

    // The status a request's body earns before it is read: 0 when it may be read.
    int bodyRefusal(const httplib::Request& req) const;
    // After binding: room in the listen queue for a burst of connects.
    void widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
    void serve(socket_t sock);
    bool admit(const std::string& client);
    void leave(const std::string& client);

    Limits limits_;
    std::mutex mutex_;
    std::map<std::string, int> open_;  // connections per client address
};

}  // namespace devserver
