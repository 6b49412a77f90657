/*
 * Checks how an argument list and an environment become one options object. The environment is
 * passed in as a value, so the expected default folders don't depend on the machine running the
 * tests. Valid lists are compared field by field, while invalid values and combinations must throw
 * engine::Error.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"

using app::CommandLine;

namespace {
// Executable folder, XDG data folder (unset here) and home folder. The expected defaults follow
// from them: /opt/game/bin gives /opt/game/assets, and /home/u gives
// /home/u/.local/share/cardgame.
const CommandLine::Environment kEnv{"/opt/game/bin", std::nullopt, "/home/u"};
}

TEST(CommandLine, ParsesFlagsAndDefaults) {
    // The settings file has to exist while the options are parsed, since a path to a missing one
    // is rejected; it is removed after the last parse.
    const std::string settings = (std::filesystem::temp_directory_path() / "cmdline_settings.json").string();
    std::ofstream(settings) << "{}";

    auto c = CommandLine::parse({}, kEnv);
    EXPECT_FALSE(c.headless);
    EXPECT_EQ(c.width, 960);
    EXPECT_EQ(c.height, 640);
    EXPECT_FALSE(c.frames);
    EXPECT_FALSE(c.seconds);
    EXPECT_EQ(c.assets, "/opt/game/assets");
    EXPECT_EQ(c.storage, "/home/u/.local/share/cardgame");
    EXPECT_FALSE(c.launcher);

    c = CommandLine::parse({"--demo", "--headless", "--seconds", "3", "--screenshot", "out.png", "--size",
                            "1024x768", "--frames", "12", "--assets", "/a", "--storage", "/s", "--settings",
                            settings, "--desktop", "--launcher", "--no-wifi"},
                           kEnv);
    EXPECT_TRUE(c.demo);
    EXPECT_TRUE(c.headless);
    EXPECT_DOUBLE_EQ(*c.seconds, 3);
    EXPECT_EQ(c.screenshot, "out.png");
    EXPECT_EQ(c.width, 1024);
    EXPECT_EQ(c.height, 768);
    EXPECT_EQ(*c.frames, 12);
    EXPECT_EQ(c.assets, "/a");
    EXPECT_EQ(c.storage, "/s");
    EXPECT_EQ(c.settings, settings);
    EXPECT_TRUE(c.desktop);
    EXPECT_TRUE(c.launcher);
    EXPECT_TRUE(c.noWifi);
    EXPECT_FALSE(c.allowGm);
    EXPECT_TRUE(CommandLine::parse({"--demo", "--allow-gm"}, kEnv).allowGm);

    // A set data folder wins over the home folder, and the executable folder may end in a slash.
    EXPECT_EQ(CommandLine::parse({}, {"/opt/game/bin/", "/xdg", "/home/u"}).storage, "/xdg/cardgame");
    EXPECT_TRUE(CommandLine::parse({"--help"}, kEnv).help);
    std::filesystem::remove(settings);
}

TEST(CommandLine, RejectsBadInput) {
    // Besides malformed values, the rows cover rules between options: account and password come
    // only as a pair, neither may hold a colon, --view excludes --launcher, and --allow-gm alone
    // is refused although it passes with --demo.
    const std::vector<std::vector<std::string>> bad{
        {"--bogus"},
        {"--size"},
        {"--size", "960"},
        {"--size", "0x640"},
        {"--size", "960x640x2"},
        {"--size", "-5x3"},
        {"--frames", "0"},
        {"--frames", "ten"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--seconds", "2s"},
        {"--screenshot"},
        {"--settings", "/nonexistent/settings.json"},
        {"headless"},
        {"--account", "a@b.com"},
        {"--password", "secret1"},
        {"--account", "a:b@c.com", "--password", "secret1"},
        {"--account", "a@b.com", "--password", "se:cret"},
        {"--script"},
        {"--view", "UserLoginDlg", "--launcher"},
        {"--allow-gm"},
    };
    for (const auto& args : bad) EXPECT_THROW(CommandLine::parse(args, kEnv), engine::Error) << args[0];
    // With neither a data folder nor a home folder, no default storage path can be formed.
    EXPECT_THROW(CommandLine::parse({}, {"/bin", std::nullopt, std::nullopt}), engine::Error);
}

TEST(CommandLine, ReadsTheDriverAndAccountOptions) {
    auto c = CommandLine::parse({}, kEnv);
    EXPECT_TRUE(c.script.empty());
    EXPECT_EQ(c.out, ".");
    EXPECT_TRUE(c.demoAccount);
    // The test creates no s.txt: a script path is stored as given, as is the account's letter
    // case.
    c = CommandLine::parse(
        {"--script", "s.txt", "--out", "o", "--dump", "d.txt", "--view", "MsgDialog", "--list-views",
         "--account", "Me@Mail.com", "--password", "pw1234", "--no-demo-account"},
        kEnv);
    EXPECT_EQ(c.script, "s.txt");
    EXPECT_EQ(c.out, "o");
    EXPECT_EQ(c.dump, "d.txt");
    EXPECT_EQ(c.view, "MsgDialog");
    EXPECT_TRUE(c.listViews);
    EXPECT_EQ(c.account, "Me@Mail.com");
    EXPECT_EQ(c.password, "pw1234");
    EXPECT_FALSE(c.demoAccount);
    for (const char* option : {"--script", "--out", "--dump", "--view", "--list-views", "--account",
                               "--password", "--no-demo-account"})
        EXPECT_NE(CommandLine::usage().find(option), std::string::npos) << option;
}
