#pragma once
#include <string>

namespace com::net {

// Values the game server fixes and the client must match. The client and the stand-in server read the same
// JSON settings file (keys below); these are the defaults when a key is absent.
struct ServerSettings {
    std::string identity = "CARDGAME-CLIENT-1.0.0.0";  // 23 ASCII bytes written first on every connection
    std::string signing_key = "5a1f0c3b9e7d2468";     // 16 hex characters, mixed into login and receipt signatures
    std::string ios_device_password = "246810";        // fixed device-login password of the iOS path
    std::string web_base = "http://127.0.0.1:8180/";   // server list and version check
    std::string push_base = "http://127.0.0.1:8180/push/";
    std::string account_base = "http://127.0.0.1:8180/7lorlor/";
    int game_port = 8100;
    int http_port = 8180;
};

}  // namespace com::net
