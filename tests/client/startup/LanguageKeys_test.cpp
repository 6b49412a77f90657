// Every language key the client code names has a text in the demo language pack, so that no screen shows a
// raw key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "client/game/dialog/MsgTips.h"
#include "client/game/dialog/MsgTipsDlg.h"
#include "client/game/net/message/ConnectMessage.h"

namespace fs = std::filesystem;

namespace {

// The calls that take a language key as their argument: the lookups and the helpers that look their
// argument up.
const char* const kKeyCalls[] = {"getLangue",  "getLans",  "addTips", "addLangue", "showTips",
                                 "showStatus", "codeText", "tip",     "text"};

std::set<std::string> packKeys() {
    pugi::xml_document doc;
    const auto path = fs::path(GAME_SOURCE_DIR) / "content/demo/other/languagepack.xml";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::set<std::string> keys;
    for (auto item : doc.child("langue").children("item")) {
        if (std::string(item.attribute("value").value()).empty()) continue;
        keys.insert(item.attribute("id").value());
    }
    return keys;
}

// The text between the parenthesis at `open` and the one that closes it.
std::string argumentsAt(const std::string& code, std::size_t open) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return code.substr(open + 1, i - open - 1);
    }
    return {};
}

// The first argument of an argument list.
std::string firstArgument(const std::string& args) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) return args.substr(0, i);
    }
    return args;
}

// Literals of the first argument that stand whole as its value ("a", c ? "a" : "b"); a literal joined to
// something with + or compared with == is no key.
std::vector<std::string> wholeLiterals(const std::string& allArgs) {
    const std::string args = firstArgument(allArgs);
    static const std::regex literal(R"lit("((?:[^"\\]|\\.)*)")lit");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(args.begin(), args.end(), literal); it != std::sregex_iterator();
         ++it) {
        const auto before =
            args.find_last_not_of(" \n\t", it->position() == 0 ? std::string::npos : it->position() - 1);
        const auto after = args.find_first_not_of(" \n\t", it->position() + it->length());
        const char b = it->position() == 0 || before == std::string::npos ? '(' : args[before];
        const char a = after == std::string::npos ? ')' : args[after];
        if (b == '+' || a == '+' || b == '=' || a == '=' || (*it)[1].length() == 0) continue;
        out.push_back((*it)[1]);
    }
    return out;
}

// key -> the first source file that names it.
std::map<std::string, std::string> keysInSources() {
    std::map<std::string, std::string> keys;
    std::string alternatives;
    for (const char* name : kKeyCalls) alternatives += std::string(alternatives.empty() ? "" : "|") + name;
    const std::regex call("\\b(?:" + alternatives + ")\\s*\\(");
    for (const char* folder : {"client", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string code = ss.str();
            for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator();
                 ++it) {
                const std::size_t open = it->position() + it->length() - 1;
                for (const auto& key : wholeLiterals(argumentsAt(code, open)))
                    keys.emplace(key, fs::relative(entry.path(), GAME_SOURCE_DIR).string());
            }
        }
    }
    return keys;
}

}  // namespace

TEST(LanguageKeys, EveryKeyTheCodeNamesHasADemoText) {
    const auto pack = packKeys();
    const auto used = keysInSources();
    // The scan finds the lookups it is meant to find.
    EXPECT_TRUE(used.count("pwdError"));
    EXPECT_TRUE(used.count("userNotNull"));
    EXPECT_TRUE(used.count("inputUser2"));  // inside a conditional argument
    std::string missing;
    for (const auto& [key, file] : used)
        if (!pack.count(key)) missing += "  " + key + " (" + file + ")\n";
    // Keys the code keeps in tables of codes.
    for (int code = 0; code < 20000; ++code) {
        for (const auto& key : {game::dialog::MsgTips::keyOf(code), game::dialog::MsgTipsDlg::keyOf(code),
                                game::net::message::ConnectMessage::noticeKey(code)})
            if (!key.empty() && !pack.count(key))
                missing += "  " + key + " (code " + std::to_string(code) + ")\n";
    }
    EXPECT_EQ(missing, "") << "language keys without a text in content/demo/other/languagepack.xml:\n"
                           << missing;
}

TEST(LanguageKeys, TheScanTakesWholeLiteralsOnly) {
    EXPECT_EQ(wholeLiterals(R"("a")"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(wholeLiterals(R"(i == 0 ? "a" : "b")"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(wholeLiterals(R"("prefix" + id)"), (std::vector<std::string>{}));
    EXPECT_EQ(wholeLiterals(R"(reply == "ok" ? "a" : "b")"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(argumentsAt(R"x(f(g("y)"), 2) tail)x", 1), R"x(g("y)"), 2)x");
}
