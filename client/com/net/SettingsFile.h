#pragma once
#include <string>
#include <vector>

#include "client/com/net/ServerSettings.h"

namespace com::net {

// The client's settings file (`--settings FILE`): a JSON object whose keys override the defaults of
// ServerSettings. Values are checked on load: the identity is 23 printable ASCII characters, the
// signing key 16 hex digits, the iOS device password 6 digits; a bad value throws engine::Error
// naming the key (never the value of a secret).
class SettingsFile {
public:
    SettingsFile() = delete;

    static ServerSettings load(const std::string& path);
    static ServerSettings parse(const std::string& jsonText, const std::string& source);
    // Finds `--settings FILE` among the arguments; the defaults when absent.
    static ServerSettings fromArgs(const std::vector<std::string>& args);

    // The settings the connection and the login use (the defaults until the app sets them).
    inline static ServerSettings active{};
};

}  // namespace com::net
