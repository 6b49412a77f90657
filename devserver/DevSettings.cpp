/*
 * Builds the server's start settings in layers: the constructor's default tables folder, then a
 * JSON settings file, then command-line flags. parseArgs goes over the arguments twice, so that
 * every settings file is loaded before the first flag is applied. A value that cannot be used ends
 * in an engine::Error naming the flag or file.
 */
#include "devserver/DevSettings.h"

#include <fstream>
#include <sstream>

#include "client/com/net/SettingsFile.h"
#include "engine/codec/Json.h"
#include "engine/core/Error.h"

#ifndef DEVSERVER_DEFAULT_TABLES
#define DEVSERVER_DEFAULT_TABLES "content/demo/tables"
#endif

namespace devserver {

namespace {
int toPort(const std::string& text, const std::string& flag) {
    try {
        // stoi stops at the first character that is no digit, so used must equal the text length:
        // "80x" gives 80 with used 2 and is refused. "70000" fails the range check, and a number
        // too big for int throws, is caught and ends in the same error.
        std::size_t used = 0;
        int v = std::stoi(text, &used);
        if (used == text.size() && v >= 0 && v <= 65535) return v;
    } catch (const std::exception&) {
    }
    throw engine::Error("devserver: " + flag + ": not a port: '" + text + "'");
}
}  // namespace

DevSettings::DevSettings() : tables(DEVSERVER_DEFAULT_TABLES) {}

void DevSettings::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::Error("devserver settings '" + path + "': cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // The shared keys are read and checked exactly as the client reads them.
    shared = com::net::SettingsFile::parse(text.str(), path);
    auto j = engine::Json::parse(text.str(), path);
    // A key that is absent or holds no string leaves the earlier value in place.
    auto str = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    str("content", content);
    str("tables", tables);
}

void DevSettings::parseArgs(const std::vector<std::string>& args) {
    // Stopping one short of the end keeps args[i + 1] in range; a trailing --settings without a
    // file is reported by value() in the second pass.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--settings") loadFile(args[i + 1]);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not take it for a flag. The reference a still
        // names the flag afterwards, which the error texts rely on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw engine::Error("devserver: " + a + " needs a value");
            return args[++i];
        };
        if (a == "--settings") {
            // The file was loaded in the first pass; here its name is only stepped over.
            value();
        } else if (a == "--port") {
            shared.game_port = toPort(value(), a);
        } else if (a == "--http") {
            shared.http_port = toPort(value(), a);
        } else if (a == "--host" || a == "--bind") {
            host = value();
        } else if (a == "--content") {
            content = value();
        } else if (a == "--tables") {
            tables = value();
        } else if (a == "--state") {
            stateFile = value();
        } else if (a == "--allow-gm") {
            allowGm = true;
        } else if (a == "--log-frames") {
            logFrames = true;
        } else if (a == "--fault") {
            // Specs are only collected here; GameServer::create parses them, so a malformed one
            // throws there.
            faults.push_back(value());
        } else {
            throw engine::Error("devserver: unknown flag '" + a + "'\n" + usage());
        }
    }
}

std::string DevSettings::usage() {
    return "usage: devserver [--settings FILE] [--port N] [--http N] [--host ADDR] [--content DIR]\n"
           "                 [--tables DIR] [--state FILE] [--allow-gm] [--log-frames] [--fault SPEC]...\n"
           "fault specs: delay:CMD:MS  withhold:CMD  split:OFFSET  coalesce  close-after:N  refuse\n"
           "             on-login:ACTION (ACTION: code:N  push:CMD  unregistered[:CMD]  short:CMD  close)\n"
           "the same actions can be typed on standard input while the server runs\n";
}

}  // namespace devserver
