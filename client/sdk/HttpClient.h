#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// The game's one routine for web requests, over the engine's polled HTTP client. Exactly one of the two
// functions runs, once; there is no time-out of its own (callers arm theirs).
class HttpClient {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    using CompleteFn = std::function<void(const std::string& reply)>;
    // Gets the reply data the failed request holds, none as a rule.
    using FailFn = std::function<void(const std::optional<std::string>& data)>;

    // method "get" (query values are percent-encoded by the engine) or "post" (a URL-encoded form).
    // Without an HTTP client installed the failure runs at once.
    static void send(const std::string& url, const Params& params = {}, CompleteFn completeFunction = {},
                     FailFn timeoutFunction = {}, const std::string& method = "get");
};

}  // namespace sdk
