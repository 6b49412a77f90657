/*
 * The test writes a world file with damaged values, loads it and repairs it against the real
 * tables. It then checks the corrected player, the note for each change, and that a second repair
 * finds nothing to do. The bad entries refer to each other, so the removal of one has to be
 * carried over to the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devserver/DevSettings.h"
#include "devserver/Tables.h"
#include "devserver/World.h"

namespace devserver::test {
namespace {

bool noted(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// A hand-edited or damaged world file: out-of-range values are brought back and each change is named.
TEST(WorldRepair, OutOfRangeValuesAreClampedOrRemovedNamingTheField) {
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "devserver_world_repair.json";
    std::ofstream(file) << R"({"nextUid": 10002, "players": [{
        "uid": 10001, "account": "edited@example.com", "progress": 5,
        "coin": -50, "diamond": -1, "tired": 30, "tollgateid": 999,
        "heroes": [{"id": 1, "type": 99999, "seat": 15}, {"id": 2, "type": 30001, "seat": 11, "items": [3, 4, 0, 0, 0]}],
        "items": [{"id": 3, "type": 123456, "isEquip": true, "equip": 2},
                  {"id": 4, "type": 100011, "isEquip": true, "equip": 2},
                  {"id": 5, "type": 100012, "isEquip": true, "equip": 1},
                  {"id": 6, "type": 1, "pile": -3}]}]})";
    World world(file.string());
    const Tables tables(DevSettings{}.tables);
    // The repair judges types by the tables, so the entries meant to survive must exist there.
    // These checks make a changed table fail with a clear message.
    ASSERT_TRUE(tables.find("hero", "type", 30001)) << "the demo tables changed: pick another hero type";
    ASSERT_TRUE(tables.find("equip", "type", 100011)) << "the demo tables changed: pick another equipment";
    ASSERT_TRUE(tables.find("item", "type", 1)) << "the demo tables changed: pick another item";
    const auto notes = world.repair(tables);
    const Player& p = *world.find("edited@example.com");

    EXPECT_EQ(p.coin, 0);
    EXPECT_EQ(p.diamond, 0);
    EXPECT_EQ(p.tired, 30);
    // Finds the last id of an unbroken run that starts at 1. The progress may stand one past it:
    // with 40 as the last id, 999 would become 41.
    int last = 0;
    while (tables.find("tollgate", "id", last + 1)) ++last;
    EXPECT_EQ(p.tollgateid, last + 1);
    ASSERT_EQ(p.heroes.size(), 1u);
    EXPECT_EQ(p.heroes[0].id, 2);
    // Item 3 went because of its unknown type, so the slot that named it is cleared, while item 4
    // stays in the next slot.
    EXPECT_EQ(p.heroes[0].items[0], 0) << "the removed equipment is no longer worn";
    EXPECT_EQ(p.heroes[0].items[1], 4);
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[1].id, 5);
    // Item 5 was worn by hero 1, who was removed, so it stays in the bag unworn.
    EXPECT_EQ(p.items[1].equip, 0) << "the removed hero wears nothing";

    for (const char* field :
         {"coin -50", "diamond -1", "tollgateid 999", "heroes id 1 has the unknown hero type 99999",
          "items id 3 has the unknown equipment type 123456", "items id 6 has a pile of -3"})
        EXPECT_TRUE(noted(notes, "player 'edited@example.com': " + std::string(field))) << field;
    // One note for each of the six bad values. The cleared slot and the unworn item follow from
    // them and get no note of their own.
    EXPECT_EQ(notes.size(), 6u);
    EXPECT_TRUE(world.repair(tables).empty()) << "a repaired world needs nothing more";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace devserver::test
