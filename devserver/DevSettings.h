#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "client/com/net/ServerSettings.h"

namespace devserver {

// Everything the stand-in server is started with: the settings it shares with the client (same JSON
// file, same keys, same defaults) and its own run options.
struct DevSettings {
    com::net::ServerSettings shared;  // identity, signing_key, ..., game_port, http_port
    std::string host = "127.0.0.1";   // bind address; loopback unless a flag says otherwise
    std::string content;              // asset root served as update files
    std::string tables;               // folder of the demo table JSON files
    std::string stateFile;            // world saved here when set
    bool allowGm = false;             // honour "#..." chat commands
    bool logFrames = false;
    std::vector<std::string> faults;  // fault specs, see FaultPlan::apply

    // What one client may hold of the game server: past `outputPauseBytes` of unsent replies its
    // requests wait, past `outputCloseBytes` it is closed; silent connections without a login close
    // after `loginTimeoutSeconds`.
    std::size_t outputPauseBytes = 256 * 1024;
    std::size_t outputCloseBytes = 8 * 1024 * 1024;
    double loginTimeoutSeconds = 120;
    // The web services: a request must arrive whole within `httpRequestSeconds`, a body may hold up to
    // `httpBodyBytes`, one address may keep `httpConnectionsPerClient` connections open.
    double httpRequestSeconds = 10;
    std::size_t httpBodyBytes = 1024 * 1024;
    int httpConnectionsPerClient = 8;

    // Defaults, the tables folder of the source tree.
    DevSettings();
    // Reads the keys present in a settings JSON file over the current values; throws engine::Error.
    void loadFile(const std::string& path);
    // Applies command-line flags over the current values; throws engine::Error on an unknown flag.
    // --settings is read first wherever it stands, so flags win over the file.
    void parseArgs(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace devserver
