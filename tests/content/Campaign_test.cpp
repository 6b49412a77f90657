/*
 * Runs the campaign check on the demo content, and then on a tiny campaign that is broken in one
 * way at a time. Small builds tables and layouts that agree, and its own test shows that they give
 * an empty report. Each Broken case changes a fresh Small and names a text that the report must
 * then hold. A separate test runs the table generator to see that the stored tables are still what
 * it writes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/CampaignCheck.h"
#include "devserver/Tables.h"

namespace {

namespace fs = std::filesystem;
using content::LayoutPoint;
using devserver::Tables;
using nlohmann::json;

// The build supplies the source folder, so the tests find the content from any working directory.
const fs::path kSource = GAME_SOURCE_DIR;

// Serves both as the message of a failed test and as the text the broken cases search in.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(Campaign, DemoTablesFitTheChapterMaps) {
    const Tables tables((kSource / "content/demo/tables").string());
    const auto layouts = content::readLayouts(kSource / "content/maps");
    // The number of maps is asserted first, since a folder with too few files would leave the
    // check with less to compare. A map added to or taken from the content needs this number
    // changed.
    ASSERT_EQ(layouts.size(), 29u);
    const auto problems = content::checkCampaign(tables, layouts);
    EXPECT_TRUE(problems.empty()) << joined(problems);

    // Chapter 1 is fifteen stages with boss portraits on every third; the functions a new player meets
    // there open within it.
    const auto& one = layouts.at(1);
    EXPECT_EQ(one.size(), 15u);
    // Plain and divisible by three must exclude each other: 4 is plain, 6 is not. Stage 15 is the
    // last boss, which is not plain either.
    for (const auto& p : one) EXPECT_EQ(p.kind == LayoutPoint::Plain, p.id % 3 != 0) << p.id;
    for (int id : {1, 3, 7, 9, 6}) {  // smithy, tavern, arena, mail, chat
        const json* row = tables.find("dispark", "id", id);
        // A missing row has to end the test here, because the next lines read through the pointer.
        ASSERT_TRUE(row) << id;
        EXPECT_LE(Tables::num(*row, "point"), 15) << Tables::text(*row, "name");
        EXPECT_LE(Tables::num(*row, "level"), 10) << Tables::text(*row, "name");
    }
}

TEST(Campaign, TablesAreWhatTheGeneratorWrites) {
    // Needs python3 on the path. The tables pass when the script ends with 0.
    const std::string cmd = "python3 " + (kSource / "tools/mapdata/campaign.py").string() + " --check " +
                            (kSource / "content/demo/tables").string();
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/mapdata/campaign.py content/demo/tables";
}

// A campaign of two chapters and a dungeon that fits its maps.
struct Small {
    Tables tables;
    // Written by hand in the form readLayouts would give, with the highest point of each main
    // chapter already a last boss.
    content::Layouts layouts{
        {1, {{1, LayoutPoint::Plain}, {2, LayoutPoint::Plain}, {3, LayoutPoint::LastBoss}}},
        {2, {{4, LayoutPoint::Boss}, {5, LayoutPoint::LastBoss}}},
        {101, {{1001, LayoutPoint::Dungeon}}}};

    Small() {
        json main = json::array(), gates = json::array();
        // The id 5000 plus chapter keeps these rows clear of the stage ids; the checker files them
        // by chapterID.
        auto chapter = [&](int id, const char* range, const char* name) {
            main.push_back(
                {{"id", 5000 + id}, {"chapterID", id}, {"chapterScope", range}, {"chapterName", name}});
        };
        // Adds the stage row with its fight, and for a boss the nightmare twin with its own row
        // and fight. Stage 3 thus also brings 20003, as the twin checks demand. The level matters
        // only for type 2.
        auto stage = [&](int id, int chapter, int type, int level, const char* name) {
            main.push_back({{"id", id},
                            {"chapterID", chapter},
                            {"chapterScope", std::to_string(id)},
                            {"pointID", id},
                            {"boss_type", type},
                            {"boss_level", level},
                            {"pointName", name}});
            gates.push_back(
                {{"id", id}, {"monsters", "{40001,5}"}, {"nightmare", type == 2 ? 20000 + id : 0}});
            if (type == 2) {
                // The twin's row has no pointName, which is allowed because names are checked only
                // below 20000.
                main.push_back({{"id", 20000 + id},
                                {"chapterID", chapter},
                                {"chapterScope", std::to_string(20000 + id)},
                                {"pointID", id},
                                {"boss_type", 3}});
                gates.push_back({{"id", 20000 + id}, {"monsters", "{40001,5}"}, {"nightmare", 0}});
            }
        };
        // This must stay the first row: the case with the wrong chapter range changes mainline row
        // 0.
        chapter(1, "1,3", "Vale");
        stage(1, 1, 1, 0, "Ford");
        stage(2, 1, 1, 0, "Mill");
        stage(3, 1, 2, 2, "Gate");
        chapter(2, "4,5", "Hills");
        stage(4, 2, 2, 1, "Bridge");
        stage(5, 2, 2, 2, "Tower");
        // Even a chapter of one stage needs both ends, as without a comma it would be read as a
        // stage row.
        chapter(101, "1001,1001", "Crypt");
        // Added without the helper, since pointID is not the stage's own id here but 2, the
        // main-line stage after which the dungeon opens.
        main.push_back({{"id", 1001},
                        {"chapterID", 101},
                        {"chapterScope", "1001"},
                        {"pointID", 2},
                        {"boss_type", 1},
                        {"pointName", "Stair"}});
        gates.push_back({{"id", 1001}, {"monsters", "{40001,5}"}});
        tables.set("mainline", main);
        tables.set("tollgate", gates);
        tables.set("monster", json::parse(R"([{"type": 40001}])"));
        // Stage 3 lies within the main line, which ends at 5, so this threshold passes until a
        // case moves it.
        tables.set("dispark", json::parse(R"([{"id": 1, "point": 3}])"));
    }
    // Gives a reference into the tables for a case to change in place, and throws for an unknown
    // id so that a mistyped case fails loudly. Chapter rows are passed over in mainline. The name
    // is compared as a std::string because two char pointers would compare by address.
    json& row(const char* table, int id) {
        auto& rows = const_cast<json&>(tables.rows(table));
        for (auto& r : rows)
            if (Tables::num(r, "id") == id &&
                !(table == std::string("mainline") && r.contains("chapterName")))
                return r;
        throw std::runtime_error("no row");
    }
    void drop(const char* table, int id) {
        auto& rows = const_cast<json&>(tables.rows(table));
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (Tables::num(*it, "id") == id && !it->contains("chapterName")) {
                // Erasing makes the iterator invalid, so the method returns at once. An id that is
                // not found changes nothing.
                rows.erase(it);
                return;
            }
    }
};

TEST(Campaign, SmallFixtureFits) {
    // Without this test a broken case could pass on a line that the untouched fixture already
    // gives.
    Small s;
    const auto problems = content::checkCampaign(s.tables, s.layouts);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The text in what also becomes the test's name, so it has to differ from the others even after
// its spaces turn into underscores.
struct Broken {
    const char* what;
    std::function<void(Small&)> breakIt;
    const char* message;  // a line of the report holds this
};

class CampaignBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(CampaignBroken, NamesChapterPointAndTable) {
    Small s;
    GetParam().breakIt(s);
    const auto problems = content::checkCampaign(s.tables, s.layouts);
    const std::string report = joined(problems);
    // Only the expected line is searched for, as one change often brings further lines with it.
    EXPECT_NE(report.find(GetParam().message), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CampaignBroken,
    ::testing::Values(
        Broken{"row missing from the layout", [](Small& s) { s.layouts[1].pop_back(); },
               "chapter 1, point 3, table mainline: the row's point is not on the chapter's map"},
        Broken{"row of another kind", [](Small& s) { s.row("mainline", 2)["boss_type"] = 2; },
               "chapter 1, point 2, table mainline: the map draws a plain point, the row is boss portrait"},
        Broken{"last boss drawn as an ordinary boss",
               [](Small& s) { s.row("mainline", 5)["boss_level"] = 1; },
               "chapter 2, point 5, table mainline: the map draws a last boss, the row is boss portrait"},
        Broken{"chapter ends on an ordinary boss",
               [](Small& s) {
                   // The layout change alone would have no effect, since the checker raises a boss
                   // at a chapter's end to the last boss. The row's level of 1 is what brings the
                   // report.
                   s.layouts[2].back().kind = LayoutPoint::Boss;
                   s.row("mainline", 5)["boss_level"] = 1;
               },
               "chapter 2, point 5, table mainline: the chapter's last stage is not drawn as its last boss"},
        Broken{"dungeon row as a boss", [](Small& s) { s.row("mainline", 1001)["boss_type"] = 2; },
               "chapter 101, point 1001, table mainline: the map draws a dungeon button"},
        Broken{"layout point without row", [](Small& s) { s.drop("mainline", 2); },
               "chapter 1, point 2, table mainline: the map draws a plain point, no row"},
        Broken{"layout point without fight", [](Small& s) { s.drop("tollgate", 4); },
               "chapter 2, point 4, table tollgate: no fight for the map's point"},
        Broken{"chapter range disagrees",
               [](Small& s) { const_cast<json&>(s.tables.rows("mainline"))[0]["chapterScope"] = "1,4"; },
               "chapter 1, point 1, table mainline: chapter range 1,4, the map's is 1,3"},
        Broken{"chapter leaves a gap", [](Small& s) { s.layouts[2][0].id = 6; },
               "chapter 2, point 5, table mainline: the chapter does not follow on from stage 3"},
        Broken{"nightmare twin without its base stage",
               [](Small& s) {
                   // The twin's fight and row stay behind, and its row still gives the chapter
                   // named in the message.
                   s.drop("tollgate", 3);
                   s.row("mainline", 3)["boss_type"] = 1;
               },
               "chapter 1, point 3, table tollgate: twin 20003 without its base stage"},
        Broken{"nightmare row of a plain stage",
               [](Small& s) {
                   s.row("mainline", 20004)["pointID"] = 4;
                   // Row and map point turn plain together, so they agree with each other and the
                   // row of 20004 is left without a boss.
                   s.row("mainline", 4)["boss_type"] = 1;
                   s.layouts[2][0].kind = LayoutPoint::Plain;
               },
               "chapter 2, point 4, table mainline: nightmare twin 20004 without its boss stage"},
        Broken{"boss without its twin", [](Small& s) { s.row("tollgate", 4)["nightmare"] = 0; },
               "chapter 2, point 4, table tollgate: a boss stage without its nightmare twin"},
        Broken{"unlock threshold past the last stage",
               [](Small& s) { const_cast<json&>(s.tables.rows("dispark"))[0]["point"] = 9; },
               "past every chapter, point 9, table dispark: id 1 opens past the last stage 5"},
        Broken{"dungeon opening past the last stage",
               [](Small& s) { s.row("mainline", 1001)["pointID"] = 8; },
               "chapter 101, point 1001, table mainline: opens after stage 8, past the last stage"},
        Broken{
            "task asks to replay a plain stage",
            [](Small& s) {
                // The task wants stage 2 cleared twice, but stage 2 is plain and can be fought
                // only once.
                s.tables.set("task",
                             json::parse(R"([{"TaskId": 7, "TaskTollgate": 1, "TaskCondition": "{2,2}"}])"));
            },
            "chapter 1, point 2, table task: task 7 asks for the stage 2 times; the map does not replay it"},
        Broken{"task asks for more monsters than the stages set",
               [](Small& s) {
                   // No fight holds monster 40002, so the count stays at 0 against the 1 asked
                   // for.
                   s.tables.set(
                       "task",
                       json::parse(R"([{"TaskId": 8, "TaskTollgate": 1, "TaskCondition": "{40002,1}"}])"));
               },
               "past every chapter, point 40002, table task: task 8 asks for 1 of a monster the stages set 0 "
               "times"},
        Broken{"task offered past the last stage",
               [](Small& s) {
                   // Stage 3 once is a task that can be done; only the starting stage 6, one past
                   // the last, is wrong.
                   s.tables.set(
                       "task",
                       json::parse(R"([{"TaskId": 9, "TaskTollgate": 6, "TaskCondition": "{3,1}"}])"));
               },
               "past every chapter, point 6, table task: TaskId 9 opens past the last stage 5"},
        Broken{"drop row names a stage that does not drop the item",
               [](Small& s) {
                   // The last number of the group leads to produce row 2 and so to item 10001.
                   // Stage 2 therefore drops the item and only stage 1 is reported.
                   s.row("tollgate", 2)["produce"] = "{1,2,2}";
                   s.tables.set("produce", json::parse(R"([{"id": 2, "tid": 10001}])"));
                   s.tables.set("item", json::parse(R"([{"type": 10001, "drop_location": "2,1"}])"));
               },
               "chapter 1, point 1, table item: type 10001's drop row names a stage that does not drop it"},
        Broken{"mercenary opens past the last stage",
               [](Small& s) { s.tables.set("mercenary", json::parse(R"([{"id": 2, "pointID": 7}])")); },
               "past every chapter, point 7, table mercenary: id 2 opens past the last stage 5"},
        Broken{"two stages of one name", [](Small& s) { s.row("mainline", 2)["pointName"] = "Ford"; },
               "chapter 1, point 2, table mainline: stage name \"Ford\" not English or not its own"}),
    [](const ::testing::TestParamInfo<Broken>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so other
        // characters are replaced: "row of another kind" becomes row_of_another_kind.
        std::string n;
        for (const char* c = info.param.what; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

}  // namespace
