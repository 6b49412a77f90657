/*
 * Checks the text helpers: the language pack with its lookups, the word filter and the random
 * player names. They work on static or in-memory data, so no stage is needed. Tests that change
 * static state reset it first or put it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/com/langue/Langue.h"
#include "client/com/langue/PlayerName.h"
#include "client/com/langue/WordFilter.h"
#include "client/game/common/Config.h"
#include "engine/core/Error.h"

namespace framework_test {
namespace {

using com::langue::Langue;

TEST(Langue, LookupBeforeTheFirstPackRaises) {
    // The pack is static, and a test run earlier in the process may have loaded one.
    Langue::reset();
    try {
        Langue::getLangue("buySuccess");
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "语言包未初始化");
    }
    EXPECT_THROW(Langue::getLans("x"), engine::Error);
}

TEST(Langue, ReadsItemsAfterAByteOrderMarkAndSplitsLists) {
    Langue::initFromText(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><langue><!-- c -->"
        "<item id=\"ranks\" value=\"Bronze||Gold\"/><item id=\"hi\" value=\"Hello {0}\"/></langue>");
    EXPECT_EQ(Langue::getLangue("hi"), "Hello {0}");
    EXPECT_EQ(Langue::getLangue("missing"), "");
    // The empty part between the two bars is kept, so positions in a list stay stable.
    EXPECT_EQ(Langue::getLans("ranks"), (std::vector<std::string>{"Bronze", "", "Gold"}));
    // A missing id reads as an empty text, which splits into one empty part and not into an empty
    // list.
    EXPECT_EQ(Langue::getLans("missing"), std::vector<std::string>{""});
    EXPECT_THROW(Langue::initFromText("<langue><item"), engine::Error);
}

TEST(WordFilter, MasksEveryOccurrenceOfTheEntryAsWritten) {
    com::langue::WordFilter filter;
    // Empty entries between commas are dropped, which leaves four. The byte order mark has to go
    // as well, or it would stick to "bad" and that entry would match nothing.
    filter.init(
        "\xEF\xBB\xBF"
        "bad,,Ugly word,,坏蛋,ＡＢ,");
    EXPECT_EQ(filter.COUNT(), 4u);
    struct Case {
        std::string in, out;
    };
    // A match becomes two asterisks whatever its length, so "Ugly word" shrinks to "**". Matching
    // respects case and character width, and bytes that are not valid UTF-8 pass through
    // unchanged.
    for (const auto& c :
         {Case{"bad and bad, BAD and Bad", "** and **, BAD and Bad"}, Case{"an Ugly word here", "an ** here"},
          Case{"an ugly word", "an ugly word"}, Case{"你是坏蛋坏蛋", "你是****"}, Case{"ＡＢ!", "**!"},
          Case{"ａｂ!", "ａｂ!"}, Case{"clean text", "clean text"}, Case{"", ""},
          Case{"\xff bad \xc3", "\xff ** \xc3"}}) {
        EXPECT_EQ(filter.filter(c.in), c.out) << c.in;
    }
}

TEST(WordFilter, LaterEntriesSeeTheTextAsAlreadyMasked) {
    com::langue::WordFilter filter;
    filter.init("ab,abc");
    // "ab" is masked first, and "abc" no longer occurs in "**c".
    EXPECT_EQ(filter.filter("abc"), "**c");
}

TEST(PlayerName, DrawsFromTheEmbeddedLists) {
    com::langue::PlayerName::XML_CLASS =
        "<username><item id=\"firstname\" value=\"王|李\"/><item id=\"men\" value=\"强|刚\"/>"
        "<item id=\"women\" value=\"芳|丽\"/></username>";
    com::langue::PlayerName::EN_NAMES = "Ada|Brom|Cyra";
    // A draw near 1 takes the last entry and 0 the first; 0.5 of three names takes index 1,
    // "Brom". The given name is drawn twice from the list, hence the doubled character.
    double next = 0.99;
    com::langue::PlayerName::random = [&] { return next; };
    const std::string lan = game::common::Config::Device_Lan;
    game::common::Config::Device_Lan = "cn";
    com::langue::PlayerName names;
    EXPECT_EQ(names.getBoyName(), "李刚刚");
    next = 0;
    EXPECT_EQ(names.getGirlName(), "王芳芳");
    game::common::Config::Device_Lan = "en";
    EXPECT_EQ(names.getBoyName(), "Ada");
    next = 0.5;
    EXPECT_EQ(names.getGirlName(), "Brom");
    game::common::Config::Device_Lan = lan;
    // The lambda refers to the local next, so it must not outlive this test.
    com::langue::PlayerName::random = {};
    com::langue::PlayerName::XML_CLASS.clear();
    EXPECT_THROW(com::langue::PlayerName(), engine::Error);
}

}  // namespace
}  // namespace framework_test
