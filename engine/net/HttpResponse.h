#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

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

}  // namespace engine
