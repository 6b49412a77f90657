#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace engine
