#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/IoLoop.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// HTTP through libcurl's multi interface, polled on the main loop; no threads.
// Callbacks run only from poll(). Requests still open when the client goes are dropped unanswered.
class HttpClient final : public Pollable {
    struct Key {};

public:
    using Handle = std::uint64_t;  // 0 is never a request
    using Callback = std::function<void(const HttpResponse&)>;

    static std::shared_ptr<HttpClient> create(IoLoop& loop);
    explicit HttpClient(Key);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    Handle send(HttpRequest request, Callback done);
    Handle get(const std::string& url, HttpParams query, Callback done, long timeoutMs = 0);
    Handle postForm(const std::string& url, HttpParams form, Callback done, long timeoutMs = 0);
    // Saves the reply body at `target` only when the whole transfer worked with a 2xx status; until
    // then it goes to a temporary file beside it, removed on failure.
    Handle download(HttpRequest request, std::filesystem::path target, Callback done);
    // Stops a request without calling back; false when it is no longer open.
    bool cancel(Handle handle);
    std::size_t openRequests() const { return transfers_.size(); }

    void poll() override;
    bool busy() const override;

    struct Transfer;  // one request in flight; internal

private:
    Handle start(HttpRequest request, Callback done, std::filesystem::path target);
    void finish(Transfer& t, int code);
    void drop(Transfer& t);

    void* multi_ = nullptr;
    Handle nextHandle_ = 1;
    std::map<Handle, std::unique_ptr<Transfer>> transfers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
