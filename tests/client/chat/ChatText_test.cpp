/*
 * Checks the text helpers of ZRGlobalFunction, from resolving links through cutting and measuring
 * text to building coloured markup, plus the robot filter and the hero conversion. Several helpers
 * build on link resolution: parseText and toStringBytes work on the item's name instead of the
 * typed link, and assemblySysMsgColor colours the marked form that parseStrToItem(text, true)
 * returns. The fixture fills the static goods and hero tables and replaces the static width hook,
 * so expected cuts follow from character counts.
 */
#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"
#include "client/game/net/data/vo/HeroVO.h"

namespace chattest {
namespace {

using game::common::ZRGlobalFunction;

class ChatText : public ChatStage {
protected:
    void SetUp() override {
        ChatStage::SetUp();
        auto sword = std::make_shared<game::data::Goods>();
        sword->name = "Sword";
        sword->quality = 4;
        game::data::Goods::goods.put(101, sword);
        auto hero = std::make_shared<game::data::HeroData>();
        hero->name = "Knight";
        hero->quality = 2;
        game::data::HeroData::hero.put(30001, hero);
        // Every character is 10 wide.
        ZRGlobalFunction::measure = [](const std::string& s) {
            // Counts decoded characters, not bytes, so a two-byte character is 10 wide like the
            // others and a width of 30 holds three.
            return 10.0f * static_cast<float>(engine::TextLayout::decodeUtf8(s).size());
        };
    }
    // The hook and both tables are static and would carry over into the next test.
    void TearDown() override {
        ZRGlobalFunction::measure = {};
        game::data::Goods::goods.clear();
        game::data::HeroData::hero.clear();
        ChatStage::TearDown();
    }
};

// One call resolves one link, and equ is tried before hero: with both present the hero link stays
// as typed even though it comes first. The marked form is ":|", the name, "_|", the quality and
// ":|", so Sword with quality 4 gives ":|Sword_|4:|". A link without its closing brackets still
// resolves, and with two equ links the result ends where the second begins.
TEST_F(ChatText, LinksResolveToNamesOneAtATime) {
    struct Case {
        std::string in, plain, marked;
    } cases[] = {
        {"get [{equ,101}] now", "get Sword now", "get :|Sword_|4:| now"},
        {"[{hero,30001}] and [{equ,101}]", "[{hero,30001}] and Sword", "[{hero,30001}] and :|Sword_|4:|"},
        {"open [{equ,101", "open Sword", "open :|Sword_|4:|"},
        {"a [{equ,101}] b [{equ,101}] c", "a Sword b ", "a :|Sword_|4:| b "},
        {"hero [{hero,30001}]!", "hero Knight!", "hero :|Knight_|2:|!"},
        {"no link", "no link", "no link"},
        // A link to nothing stays as typed.
        {"x [{equ,999}] y", "x [{equ,999}] y", "x [{equ,999}] y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZRGlobalFunction::parseStrToItem(c.in), c.plain) << c.in;
        EXPECT_EQ(ZRGlobalFunction::parseStrToItem(c.in, true), c.marked) << c.in;
    }
}

TEST_F(ChatText, LinesAreCutByMeasuredWidth) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ZRGlobalFunction::parseText("abc", 30), V{"abc"});
    EXPECT_EQ(ZRGlobalFunction::parseText("", 30), V{""});
    EXPECT_EQ(ZRGlobalFunction::parseText("abcdefg", 30), (V{"abc", "def", "g"}));
    // The link becomes its name before cutting: "Swordxy" has seven characters and gives pieces of
    // three, three and one.
    EXPECT_EQ(ZRGlobalFunction::parseText("[{equ,101}]xy", 30), (V{"Swo", "rdx", "y"}));
    // Multi-byte characters are never split.
    EXPECT_EQ(ZRGlobalFunction::parseText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 20),
              (V{"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}));
}

// A non-empty text costs two length bytes plus its UTF-8 bytes: "abc" is 2 + 3, two three-byte
// characters are 2 + 6, and the link counts as "Sword", 2 + 5. Empty text writes nothing, not even
// the length.
TEST_F(ChatText, WireSizeCountsTheLengthAndUtf8Bytes) {
    EXPECT_EQ(ZRGlobalFunction::toStringBytes("").length(), 0u);
    EXPECT_EQ(ZRGlobalFunction::toStringBytes("abc").length(), 5u);
    EXPECT_EQ(ZRGlobalFunction::toStringBytes("\xE4\xBD\xA0\xE5\xA5\xBD").length(), 8u);
    EXPECT_EQ(ZRGlobalFunction::toStringBytes("[{equ,101}]").length(), 7u);
    auto bytes = ZRGlobalFunction::toStringBytes("abc");
    EXPECT_EQ(bytes.position(), 0u);
    EXPECT_EQ(bytes.readUTF(), "abc");
}

TEST_F(ChatText, RowsByCharacterWidth) {
    std::string five;
    for (int i = 0; i < 5; ++i) five += "\xE4\xBD\xA0";
    auto bytes = ZRGlobalFunction::toStringBytes(five);
    // These characters take two of the four columns apiece, so a row holds two of them: 6 bytes in
    // the first row, and 3 in the last for the fifth character.
    auto rows = ZRGlobalFunction::bytesToString(bytes, 4);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 6u);
    EXPECT_EQ(rows[2].size(), 3u);
}

TEST_F(ChatText, AFontRunIsBoldAtItsSize) {
    EXPECT_EQ(ZRGlobalFunction::toHTMLStyle("#FFCC00", "hi"),
              "<FONT COLOR='#FFCC00'  SIZE='24'><B>hi</B></FONT>");
    EXPECT_EQ(ZRGlobalFunction::toHTMLStyle("#33FCFC", "Amy", 32),
              "<FONT COLOR='#33FCFC'  SIZE='32'><B>Amy</B></FONT>");
    EXPECT_EQ(ZRGlobalFunction::toHTMLStyle("#33FCFC", "a<b>"),
              "<FONT COLOR='#33FCFC'  SIZE='24'><B>a&lt;b&gt;</B></FONT>");
}

TEST_F(ChatText, PlayerTextShowsAsTypedInEveryRun) {
    const std::string typed = "<font color=\"#ff0000\">red</font> &lt; &amp; <B>bold</B>";
    EXPECT_EQ(shown(ZRGlobalFunction::toHTMLStyle("#FFCC00", typed)), typed);
    // A single run in the outer colour shows that the typed tags were escaped; a parsed inner font
    // tag would have made a red run of its own.
    const auto runs = engine::parseMarkup(ZRGlobalFunction::toHTMLStyle("#FFCC00", typed), 0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, 0xFFCC00u);
    EXPECT_EQ(shown(ZRGlobalFunction::assemblySysMsgColor("<b>x</b> won", "<i>")), "<b>x</b> won<i>");
}

TEST_F(ChatText, AnnouncementsColourNameAndItem) {
    auto runs =
        engine::parseMarkup(ZRGlobalFunction::assemblySysMsgColor(
                                ZRGlobalFunction::parseStrToItem("Now Amy found [{equ,101}]!", true), "Amy"),
                            0);
    // The runs are "Now ", "Amy", " found ", "Sword" and "!", so the name is at index 1 and the
    // item, coloured by its quality 4, at index 3.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1], (engine::TextRun{"Amy", 0x33FCFC}));
    EXPECT_EQ(runs[3], (engine::TextRun{"Sword", 0x9933CC}));
    // The name missing from the text: all of it gold, the name after it.
    EXPECT_EQ(shown(ZRGlobalFunction::assemblySysMsgColor("server restarts", "Bob")), "server restartsBob");
    // An item ahead of the name keeps its markers in the gold text.
    EXPECT_EQ(shown(ZRGlobalFunction::assemblySysMsgColor(":|Sword_|4:| for Amy", "Amy")),
              ":|Sword_|4:| for Amy");
    // An empty name is refused, so a caller with a nameless line has to deal with that first.
    EXPECT_THROW(ZRGlobalFunction::assemblySysMsgColor("x", ""), engine::Error);
    for (auto [q, c] : {std::pair{0, "#EC2B2B"}, {1, "#ffffff"}, {7, "#ffff00"}, {8, "#EC2B2B"}})
        EXPECT_EQ(ZRGlobalFunction::getQualityColor(q), c);
}

TEST_F(ChatText, RobotsAreFilteredByTheirNameAndHeroRecordsTakeTheirRow) {
    using Rank = game::net::data::vo::ColiseumRankInfo;
    auto rank = [](int rid, std::string name) {
        auto r = std::make_shared<Rank>();
        r->rid = rid;
        r->name = std::move(name);
        return r;
    };
    // A robot's name is its own rid between "^." and ".$". Rids 7 and 10 match and drop out; rid 9
    // carries the number 8 and stays.
    const std::vector<std::shared_ptr<Rank>> users{rank(7, "^.7.$"), rank(8, "Amy"), rank(9, "^.8.$"),
                                                   rank(10, "^.10.$")};
    std::vector<std::string> kept;
    for (const auto& u : ZRGlobalFunction::filtratRobot(users)) kept.push_back(u->name);
    EXPECT_EQ(kept, (std::vector<std::string>{"Amy", "^.8.$"}));

    auto vo = std::make_shared<game::net::data::vo::HeroVO>();
    vo->id = 5;
    vo->type = 30001;
    vo->level = 12;
    auto unknown = std::make_shared<game::net::data::vo::HeroVO>();
    unknown->type = 99;
    // The type picks the table row, which is copied before the record is written over it. The
    // record leaves quality unset, so its 0 replaces the row's 2. Type 99 has no row and still
    // yields a hero.
    const auto heroes = ZRGlobalFunction::converHeros(std::vector{vo, unknown});
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->name, "Knight") << "the row's own fields stay";
    EXPECT_EQ(heroes[0]->quality, 0) << "the record's fields are written over the row";
    EXPECT_EQ(heroes[0]->id, 5);
    EXPECT_EQ(heroes[0]->level, 12);
    EXPECT_EQ(heroes[1]->type, 99);
    EXPECT_NE(heroes[0], game::data::HeroData::hero.getValue(30001)) << "a copy, not the row";
}

}  // namespace
}  // namespace chattest
