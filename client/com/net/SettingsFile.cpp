/*
 * Builds a ServerSettings from the program's arguments, a file or JSON text. Control runs from
 * fromArgs through load to parse, which starts from the defaults, overwrites those whose keys are
 * present and then checks the result. The settings are returned and not stored in
 * SettingsFile::active, so that is left to the caller.
 */
#include "client/com/net/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/codec/Json.h"
#include "engine/core/Error.h"

namespace com::net {

namespace {

// True for an empty string, so callers check the length as well.
bool allOf(const std::string& s, int (*pred)(int)) {
    // The character tests of <cctype> are undefined for negative values, which a plain char above
    // 127 can be; hence the cast.
    return std::all_of(s.begin(), s.end(),
                       [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

int isPrintableAscii(int c) {
    return c >= 0x20 && c < 0x7f;
}

}  // namespace

ServerSettings SettingsFile::parse(const std::string& jsonText, const std::string& source) {
    auto j = engine::Json::parse(jsonText, source);
    if (!j.is_object()) throw engine::Error("settings '" + source + "': not a JSON object");
    ServerSettings s;
    // An absent key keeps the default, but a key present with another type, null included, throws.
    auto str = [&](const char* key, std::string& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_string())
            throw engine::Error("settings '" + source + "': '" + key + "' is not a text");
        out = j[key].get<std::string>();
    };
    auto num = [&](const char* key, int& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_number_integer())
            throw engine::Error("settings '" + source + "': '" + key + "' is not an integer");
        out = j[key].get<int>();
    };
    str("identity", s.identity);
    str("signing_key", s.signing_key);
    str("ios_device_password", s.ios_device_password);
    str("web_base", s.web_base);
    str("push_base", s.push_base);
    str("account_base", s.account_base);
    num("game_port", s.game_port);
    num("http_port", s.http_port);
    auto bad = [&](const char* key, const char* rule) {
        throw engine::Error("settings '" + source + "': '" + key + "' must be " + rule);
    };
    // Checked after the merge, so defaults left in place must pass too.
    if (s.identity.size() != 23 || !allOf(s.identity, isPrintableAscii))
        bad("identity", "23 ASCII characters");
    if (s.signing_key.size() != 16 || !allOf(s.signing_key, isxdigit))
        bad("signing_key", "16 hexadecimal digits");
    if (s.ios_device_password.size() != 6 || !allOf(s.ios_device_password, isdigit))
        bad("ios_device_password", "6 digits");
    return s;
}

ServerSettings SettingsFile::load(const std::string& path) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::Error("settings '" + path + "': cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

ServerSettings SettingsFile::fromArgs(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The first --settings wins and later ones are not looked at; the argument after it is
        // taken as the path, whatever it looks like.
        if (args[i] != "--settings") continue;
        if (i + 1 >= args.size()) throw engine::Error("--settings needs a file");
        return load(args[i + 1]);
    }
    // Without the option no file is read and parse's checks don't run.
    return ServerSettings{};
}

}  // namespace com::net
