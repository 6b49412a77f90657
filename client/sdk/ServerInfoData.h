#pragma once
#include <cstdint>
#include <string>

namespace sdk {

// One game server of the server list.
struct ServerInfoData {
    std::string name;
    std::int32_t sid = 0;
    std::string ip;
    std::int32_t port = 0;
    // 2 hot, 4 new, 5 about to open; 3 and 5 are never the default server.
    std::int32_t status = 0;
    // A notice shown when the server is selected (a language key or a text).
    std::string des;
    std::string version;
};

}  // namespace sdk
