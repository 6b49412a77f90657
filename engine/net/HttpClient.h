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

namespace engine {

using HttpParams = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // Appended to the address, percent-encoded.
    HttpParams query;
    // A POST body: the form (application/x-www-form-urlencoded) when `body` is empty, else `body`
    // with `contentType`.
    HttpParams form;
    std::vector<std::uint8_t> body;
    std::string contentType = "application/octet-stream";
    long timeoutMs = 0;  // 0: no limit
    // Bytes received so far and the announced total (0 when unknown).
    std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
};

struct HttpResponse {
    long status = 0;    // HTTP status; 0 when no reply came
    int curlCode = 0;   // 0 when the transfer itself worked
    std::string error;  // transfer failure, or why a download was not saved
    bool timedOut = false;
    std::vector<std::uint8_t> body;  // empty for downloads to a file

    // The transfer worked and the server answered 2xx.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    std::string text() const { return {body.begin(), body.end()}; }
};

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
