#pragma once
#include <string>

namespace sdk {

// The endpoints of the server-list and version-check services; the entry class sets them first.
class HttpServerList {
public:
    inline static std::string ServerListAddress;
    inline static std::string VervionCheckAddress;
};

}  // namespace sdk
