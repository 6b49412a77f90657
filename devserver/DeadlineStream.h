#pragma once
#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace devserver {

// One accepted HTTP connection as cpp-httplib reads it, with a deadline for the whole request rather
// than for each read, so that a client sending a byte now and then cannot hold a thread for long.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    DeadlineStream(int fd, std::chrono::milliseconds writeTimeout);

    // Reads fail once this time has passed.
    void setDeadline(Clock::time_point deadline) { deadline_ = deadline; }
    // Waits up to `idle` for the first byte of a next request, giving up early once `stopping` holds.
    bool waitForRequest(std::chrono::milliseconds idle, const std::function<bool()>& stopping);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return fd_; }

private:
    bool waitReadable(Clock::time_point until) const;

    int fd_;
    std::chrono::milliseconds writeTimeout_;
    Clock::time_point deadline_ = Clock::now();
    std::array<char, 4096> buffer_{};
    std::size_t offset_ = 0;
    std::size_t length_ = 0;
};

}  // namespace devserver
