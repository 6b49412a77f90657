/*
 * Checks how connection settings reach the client from a JSON file named on the command line. The
 * accepted path is compared with a default-constructed ServerSettings, so a changed default needs
 * no edit here. The refused path feeds malformed texts straight to the parser and expects every
 * failure, a missing file included, as engine::Error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/com/net/SettingsFile.h"
#include "engine/core/Error.h"

namespace {

using com::net::SettingsFile;

TEST(SettingsFile, KeysOverrideTheDefaultsAndAbsentOnesKeepThem) {
    const auto path =
        std::filesystem::temp_directory_path() / ("client_settings_" + std::to_string(::getpid()) + ".json");
    {
        // The inner block ends the stream's life, which flushes and closes the file before
        // fromArgs reads it.
        std::ofstream out(path);
        out << R"({"identity": "ABCDEFGHIJKLMNOPQRSTUVW", "signing_key": "00112233445566ff",
                   "web_base": "http://10.0.0.1:9000/", "unknown": 3})";
    }
    // The unrelated --frames pair comes first, so the lookup has to pass over arguments that are
    // not its own.
    const auto s = SettingsFile::fromArgs({"--frames", "3", "--settings", path.string()});
    EXPECT_EQ(s.identity, "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(s.signing_key, "00112233445566ff");
    EXPECT_EQ(s.web_base, "http://10.0.0.1:9000/");
    EXPECT_EQ(s.ios_device_password, com::net::ServerSettings{}.ios_device_password);
    EXPECT_EQ(s.account_base, com::net::ServerSettings{}.account_base);
    std::filesystem::remove(path);
    EXPECT_EQ(SettingsFile::fromArgs({}).identity, com::net::ServerSettings{}.identity);
}

TEST(SettingsFile, BadValuesAreRefusedByKeyWithoutShowingSecrets) {
    struct Case {
        std::string json;
        std::string key;
    };
    // The array case fails before a key is looked up, so its key field holds a piece of the
    // message instead.
    for (const auto& c : {Case{R"({"identity": "short"})", "identity"},
                          Case{R"({"signing_key": "not-hex-not-hex!"})", "signing_key"},
                          Case{R"({"signing_key": "abc"})", "signing_key"},
                          Case{R"({"ios_device_password": "12ab56"})", "ios_device_password"},
                          Case{R"({"web_base": 5})", "web_base"}, Case{R"([1, 2])", "not a JSON object"}}) {
        try {
            SettingsFile::parse(c.json, "test.json");
            ADD_FAILURE() << c.json;
        } catch (const engine::Error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.key), std::string::npos) << what;
            // An error text that quoted the rejected signing key would carry it into logs.
            EXPECT_EQ(what.find("not-hex-not-hex!"), std::string::npos) << what;
        }
    }
    EXPECT_THROW(SettingsFile::load("/nonexistent/settings.json"), engine::Error);
}

}  // namespace
