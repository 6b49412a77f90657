/*
 * Passes one web request to the engine's HTTP client and turns the response into a call of the
 * complete or the failure function.
 */
#include "client/sdk/HttpClient.h"

#include "client/game/utils/LoaderManger.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace sdk {

void HttpClient::send(const std::string& url, const Params& params, CompleteFn completeFunction,
                      FailFn timeoutFunction, const std::string& method) {
    const auto& http = game::utils::LoaderManger::http();
    if (!http) {
        engine::log::warn("web request without an HTTP client: " + url);
        // Runs before send() returns, so callers must have their state ready beforehand.
        if (timeoutFunction) timeoutFunction(std::nullopt);
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    if (method == "post") {
        request.method = engine::HttpRequest::Method::Post;
        request.form = params;
    } else {
        request.query = params;
    }
    http->send(std::move(request), [complete = std::move(completeFunction),
                                    fail = std::move(timeoutFunction)](const engine::HttpResponse& r) {
        if (r.ok()) {
            if (complete) complete(r.text());
            return;
        }
        if (!fail) return;
        // An empty body becomes no value, not an empty string: HttpServerList::onError() fails at
        // once without data but may wait when there is some.
        if (r.body.empty())
            fail(std::nullopt);
        else
            fail(r.text());
    });
}

}  // namespace sdk
