/*
 * Runs sample payloads, written as hex text, through the messages in both directions. For each
 * example the test creates the message by side and number, decodes the bytes, requires that none
 * are left over, encodes the object again and compares the bytes, and finally lets the example's
 * own check look at the fields. The round trip alone would not notice two fields swapped in both
 * directions, and the field checks alone would not notice a lost byte, so the two complement each
 * other. The second test uses single messages to pin down what happens to values at the limits of
 * their wire width.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Catalogue2Cases.h"
#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/RequestCatalogue.h"

using com::net::FieldAccess;
using game::net::data::AddCmd;
using game::net::data::RequestCatalogue;
namespace c = catalogue2::c;
namespace s = catalogue2::s;
namespace vo = catalogue2::vo;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Turns pairs of hex digits into bytes and skips spaces. Digits above 9 must be capital letters.
// An empty text gives no bytes, which is how a message without fields is written.
Bytes hex(std::string_view text) {
    Bytes out;
    // Holds the first digit of a pair, with -1 for none waiting. For "2C" it becomes 2, and the C
    // then completes 2 * 16 + 12 = 44. A lone digit at the end yields no byte.
    int high = -1;
    for (char ch : text) {
        if (ch == ' ') continue;
        int v = ch <= '9' ? ch - '0' : ch - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

// Needed beside the number because a request and its reply share one: 13052 alone could mean CSign
// or SSign.
enum class Side { request, server };

struct Example {
    const char* what;
    Side side;
    int cmd;
    // The fields only; the command number is not part of these bytes.
    const char* bytes;
    std::function<void(com::net::DataBase&)> check;
};

// Gives a check the concrete class. A wrong class throws with the name of the actual one, because
// gtest's fatal assertions cannot be used in a function that returns a value.
template <class T>
T& as(com::net::DataBase& m) {
    auto* t = dynamic_cast<T*>(&m);
    if (!t) throw std::runtime_error(std::string(m.className()) + " is not the expected class");
    return *t;
}

}  // namespace

TEST(ExamplePayloads, DecodeToTheirFieldsAndEncodeToTheSameBytes) {
    const std::vector<Example> examples = {
        // The payload examples given with the messages.
        {"chat line", Side::request, 27010, "01 00 03 61 62 63",
         [](auto& m) {
             EXPECT_EQ(as<c::CChatSend>(m).type, 1);
             EXPECT_EQ(as<c::CChatSend>(m).content, "abc");
         }},
        {"VIP state request", Side::request, 35010, "", [](auto&) {}},
        {"equip request", Side::request, 13003, "00 01 00 00 00 07 02 00 00 01 2C",
         [](auto& m) {
             auto& e = *as<c::CSetEquip>(m).aotoEquipVO.at(0);
             EXPECT_EQ(e.heroID, 7);
             EXPECT_EQ(e.seat, 2);
             // The last four bytes, 00 00 01 2C, are 1 * 256 + 44 = 300, high byte first.
             EXPECT_EQ(e.equipID, 300);
         }},
        {"strengthen request", Side::request, 13005, "00 00 03 E9 00 00 0B B9 00 00 00 00 00 00 00 00 00",
         [](auto& m) {
             EXPECT_EQ(as<c::CStrengthen>(m).equid, 1001);
             EXPECT_EQ(as<c::CStrengthen>(m).enId1, 3001);
             EXPECT_EQ(as<c::CStrengthen>(m).pay, 0);
         }},
        {"item change", Side::server, 13001, "03 00 00 00 01 00 00 00 05 00 00 0B B9 03 00 00 00 00 00",
         [](auto& m) {
             auto& g = as<s::SAllgoods>(m);
             EXPECT_EQ(g.type, 3);
             EXPECT_TRUE(g.equip.empty());
             // Fatal because props[0] is read next. Inside a check it leaves only the lambda, so
             // the remaining examples still run.
             ASSERT_EQ(g.props.size(), 1u);
             EXPECT_EQ(g.props[0]->id, 5);
             EXPECT_EQ(g.props[0]->type, 3001);
             EXPECT_EQ(g.props[0]->pile, 3);
         }},
        {"orb growth", Side::request, 13025, "00 00 00 09 00 02 00 00 00 0A 00 00 00 0B",
         [](auto& m) {
             EXPECT_EQ(as<c::CJewelry>(m).id, 9);
             // The outer parentheses are needed: the preprocessor does not treat braces as
             // grouping and would split the macro's arguments at the comma in {10, 11}.
             EXPECT_EQ(as<c::CJewelry>(m).ids, (com::net::wire::list<com::net::wire::i32>{10, 11}));
         }},
        {"client store save", Side::request, 13066, "01 01 00 05 31 30 31 7C 30",
         [](auto& m) {
             EXPECT_EQ(as<c::CClientInfoStore>(m).key, 1);
             EXPECT_EQ(as<c::CClientInfoStore>(m).value, "101|0");
         }},
        {"sign-in list", Side::server, 13052, "00 01 02 00 00 02 01 02 02 01",
         [](auto& m) {
             auto& sign = as<s::SSign>(m);
             EXPECT_EQ(sign.type, 1);
             EXPECT_EQ(sign.days1, 2);
             ASSERT_EQ(sign.days.size(), 2u);
             // The payload ends with the count 00 02 and two rows of day and state, 01 02 and 02
             // 01. Different values within each row would expose swapped fields.
             EXPECT_EQ(sign.days[0]->state, 2);
             EXPECT_EQ(sign.days[1]->day, 2);
             EXPECT_EQ(sign.days[1]->state, 1);
         }},
        // Payloads written from the reading rules the messages state.
        {"next achievement FFFF", Side::server, 24004, "00 FF FF 01",
         [](auto& m) { EXPECT_EQ(as<s::SAttain_get>(m).id, -1); }},
        {"old arena row, signed shorts", Side::server, 23016,
         "00 01 FF FF 00 00 00 05 00 01 78 FF FF 00 00 00 09",
         [](auto& m) {
             auto& row = *as<s::SArena_rank>(m).lists.at(0);
             // FF FF in a signed short is -1, not 65535. A single byte is read without sign, as
             // the arena push example shows, where FF gives 255.
             EXPECT_EQ(row.index, -1);
             EXPECT_EQ(row.name, "x");
             EXPECT_EQ(row.exp, -1);
             EXPECT_EQ(row.fighting, 9);
         }},
        {"combat box, signed point", Side::server, 23029, "00 00 00 00 0A 00 00 00 14 FF FF",
         [](auto& m) { EXPECT_EQ(as<s::SCombat_box>(m).point, -1); }},
        {"diamond festival, 32-bit code", Side::server, 25002, "00 00 01 00 00 00 00 00 00 00",
         [](auto& m) { EXPECT_EQ(as<s::SDiamondFest>(m).code, 256); }},
        {"arena push byte FF", Side::server, 33040, "FF",
         [](auto& m) { EXPECT_EQ(as<s::SColiseumSend>(m).type, 255); }},
        {"function unlocks, none", Side::server, 11015, "00 00",
         [](auto& m) { EXPECT_TRUE(as<s::SSendDuzData>(m).list.empty()); }},
        {"notice board", Side::server, 10005, "00 02 00 00 00 01 00 02 48 69 00 00 00 02 00 01 21",
         [](auto& m) {
             auto& n = as<s::SNotice>(m);
             ASSERT_EQ(n.notice.size(), 2u);
             // Joining the texts checks both and their order: 48 69 is "Hi" and 21 is "!", each
             // preceded by its length in two bytes.
             EXPECT_EQ(n.notice[0]->msg + n.notice[1]->msg, "Hi!");
         }},
        {"login reply", Side::server, 11000, "00 02 00 01 86 A1",
         [](auto& m) {
             EXPECT_EQ(as<s::SQOTALogin>(m).progress, 2);
             EXPECT_EQ(as<s::SQOTALogin>(m).id, 100001);
         }},
        {"mail with a hero", Side::server, 26005,
         "00 01 00 00 00 03 00 01 40 00 02 68 69 00 01 51 80 00 01 00 00 00 05 00 00 75 35 00 00 00 03",
         [](auto& m) {
             auto& mail = *as<s::SMailList>(m).mail.at(0);
             EXPECT_EQ(mail.from, "@");
             // 00 01 51 80 is 65536 + 20864 = 86400.
             EXPECT_EQ(mail.time, 86400);
             ASSERT_EQ(mail.items.size(), 1u);
             EXPECT_EQ(mail.items[0]->type, 5);
             EXPECT_EQ(mail.items[0]->num, 30005);
             EXPECT_EQ(mail.items[0]->custom, 3);
         }},
        {"battle record", Side::server, 22002,
         "00 00 00 1E 00 05 01 03"                        // tried 30, progress 5, won, 3 stars
         "00 01 0B 00 00 01 F4 00 00 00 64"               // unit 11: hp 500, power 100
         "00 01 01 0B 00 01 00 00 00 02"                  // turn 1, actor 11, buffs [2]
         "00 01 15 00 00 00 0A 01 00 00 00 00 00 00"      // target 21: hp 10, critical, no buffs; skill 0
         "00 01 00 00 00 0B 06 00 00 00 2A 00 00 00 00",  // seat 11 at level 6, exp 42; no items
         [](auto& m) {
             // The payload's string pieces join without a space between them, which hex() accepts
             // because it counts digits, not groups.
             auto& b = as<s::SBattle>(m);
             EXPECT_EQ(b.tried, 30);
             EXPECT_EQ(b.success, 1);
             EXPECT_EQ(b.battleHeroes.at(0)->hp, 500);
             auto& action = *b.battleCommands.at(0);
             EXPECT_EQ(action.sponsor, 11);
             EXPECT_EQ(action.buffid, (com::net::wire::list<com::net::wire::i32>{2}));
             EXPECT_EQ(action.targets.at(0)->id, 21);
             EXPECT_EQ(action.targets.at(0)->state, 1);
             EXPECT_EQ(action.skill, 0);
             // Comes after all the nested lists, so a wrong width or count in an earlier unit,
             // action or target would shift it and show up here.
             EXPECT_EQ(b.upgrade.at(0)->level, 6);
         }},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        auto m = e.side == Side::request ? RequestCatalogue::create(e.cmd) : AddCmd::create(e.cmd);
        // Fatal, and here in the test body itself, so an unknown number ends the whole test before
        // the null message is used.
        ASSERT_NE(m, nullptr);
        const Bytes payload = hex(e.bytes);
        engine::ByteArray in(payload);
        m->deSerialize(in);
        // The byte comparison that follows might not explain a message that stops reading too
        // early; this shows how much was left.
        EXPECT_EQ(in.bytesAvailable(), 0u) << FieldAccess::describe(*m);
        EXPECT_EQ(m->serialize().data(), payload) << FieldAccess::describe(*m);
        e.check(*m);
    }
}

TEST(ExamplePayloads, WidthsCutAndExtendAsTheWireFormsSay) {
    c::CSweep sweep;
    sweep.num = 300;
    // 300 is 0x12C and the field has one byte, so only the low eight bits remain: 300 - 256 = 44,
    // or 0x2C.
    EXPECT_EQ(sweep.serialize().data().at(3), 0x2C);

    s::SFb fb;
    fb.gate = 40000;
    engine::ByteArray fbBytes = fb.serialize();
    EXPECT_EQ(fbBytes.data().at(0), 0x9C);
    EXPECT_EQ(fbBytes.data().at(1), 0x40);
    s::SFb fbBack;
    fbBack.deSerialize(fbBytes);
    // The 16 bits 9C 40 come back as a signed short, 40000 - 65536 = -25536, so a gate above 32767
    // does not survive the round trip.
    EXPECT_EQ(fbBack.gate, -25536);

    engine::ByteArray negative(Bytes{0x80, 0x00, 0x00, 0x00, 0x00, 0x09});
    s::SAttain_init init;
    init.deSerialize(negative);
    EXPECT_TRUE(init.ids.empty());
    // 80 00 as a signed count is -32768, which reads as an empty list. Only the two count bytes
    // are consumed, and the four after them stay unread.
    EXPECT_EQ(negative.position(), 2u);

    c::CChatSend chat;
    chat.type = 2;
    chat.content = "\xC3\xA9\xC3\xA8\xC3\xAA";  // three characters of two bytes each
    // The length in front of the text counts bytes and not characters, hence 00 06.
    EXPECT_EQ(chat.serialize().data(), (Bytes{0x02, 0x00, 0x06, 0xC3, 0xA9, 0xC3, 0xA8, 0xC3, 0xAA}));

    // The festival push carries its code in four bytes; the first-recharge reply in one.
    s::SDiamondFest fest;
    fest.code = 0x01020304;
    EXPECT_EQ(fest.serialize().data(), (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
    s::SFirstPayStart first;
    first.code = 0x01020304;
    // With a single element the braces mean one byte of value 4, the low byte of the code, and not
    // four zero bytes.
    EXPECT_EQ(first.serialize().data(), Bytes{4});
}
