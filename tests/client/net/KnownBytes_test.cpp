/*
 * Checks reading and writing against payloads spelled out by hand, so a mistake made alike in both
 * directions can't cancel out. decode() gets an object from the registry by number, reads the
 * payload, expects nothing to be left over and expects the same bytes when it writes the object
 * back; the tests then look at single fields. The last test calls deSerialize() and serialize()
 * directly, because its inputs are meant to leave bytes over or to fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/c/CClientInfoStore.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SClientInfoStore.h"
#include "client/game/net/data/s/SDeletehero.h"
#include "client/game/net/data/s/SHeroTab.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "client/game/net/data/s/SNewhero.h"
#include "client/game/net/data/s/SSearchhero.h"
#include "client/game/net/data/s/SStrengthen.h"

namespace s = game::net::data::s;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Decodes the payload as the registry's class for cmd, checks that it is read to the end and
// written back byte for byte.
template <class T>
std::shared_ptr<T> decode(const Bytes& payload) {
    auto m = game::net::data::AddCmd::create(T::CMD);
    EXPECT_NE(m, nullptr);
    // The cast gives null if another class is registered under T::CMD, so this checks the registry
    // as well.
    auto typed = std::dynamic_pointer_cast<T>(m);
    EXPECT_NE(typed, nullptr);
    // ASSERT macros can't be used in a function that returns a value, and EXPECT lets it run on,
    // so a default object spares the caller a null pointer.
    if (!typed) return std::make_shared<T>();
    engine::ByteArray in(payload);
    typed->deSerialize(in);
    EXPECT_EQ(in.bytesAvailable(), 0u) << typed->className();
    EXPECT_EQ(typed->serialize().data(), payload) << typed->className();
    return typed;
}

}  // namespace

// The four different bytes of id pin the byte order, high byte first. The nonzero values near both
// ends would land in the wrong field if a width between them were off.
TEST(KnownBytes, NewHeroIsOneHeroRecordOf76Bytes) {
    const Bytes payload = {
        0x01, 0x02, 0x03, 0x04,                                      // id
        0x00, 0x00, 0x75, 0x35,                                      // type 30005
        11,   3,    255,                                             // seat, quality, level
        0x00, 0x00, 0x03, 0xE8,                                      // exp 1000
        5,                                                           // foster
        0xFF, 0xFF, 0xFF, 0xFF,                                      // hp -1
        0x00, 0x00, 0x00, 0x02,                                      // attack
        0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // defend..dodge
        0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // crit..toughness
        0x00, 0x00, 0x00, 0x09,                                      // seat1
        0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,              // seat2..seat4
        0x00, 0x00, 0x00, 0x07,                                      // seat5
    };
    ASSERT_EQ(payload.size(), 76u);
    auto h = decode<s::SNewhero>(payload);
    EXPECT_EQ(h->id, 0x01020304);
    EXPECT_EQ(h->type, 30005);
    EXPECT_EQ(h->seat, 11);
    // A single byte FF has to stay 255, so level is unsigned, while the four FF bytes of hp are
    // signed and give -1.
    EXPECT_EQ(h->level, 255);
    EXPECT_EQ(h->exp, 1000);
    EXPECT_EQ(h->foster, 5);
    EXPECT_EQ(h->hp, -1);
    EXPECT_EQ(h->attack, 2);
    EXPECT_EQ(h->seat1, 9);
    EXPECT_EQ(h->seat5, 7);
}

TEST(KnownBytes, TavernOffersFollowCodeAndCountdown) {
    const Bytes payload = {0x00, 0x00, 0x00, 0x0E, 0x10, 0x00, 0x01, 0x02,
                           0x00, 0x00, 0x75, 0x35, 0x01, 0x04, 0x03, 0x02};
    // The 16 bytes are 1 for code, 4 for cd (0x0E10 is 3600), 2 for the count and 9 for the one
    // offer.
    auto m = decode<s::SSearchhero>(payload);
    EXPECT_EQ(m->cd, 3600);
    ASSERT_EQ(m->heroes.size(), 1u);
    // Comparing the description checks the names, order and values of the nested record at once.
    EXPECT_EQ(com::net::FieldAccess::describe(*m->heroes[0]),
              "TavernHeroVo{id: 2, type: 30005, lock: 1, quality: 4, ravity: 3, star: 2}");
}

TEST(KnownBytes, EquipmentCarriesItsGemsBeforeItsStats) {
    const Bytes payload = {
        0x01,                                            // type: full lists
        0x00, 0x01,                                      // one EquipVO
        0x00, 0x00, 0x03, 0xE9, 0x00, 0x01, 0x86, 0xA1,  // id 1001, type 100001
        0x00, 0x00, 0x00, 0x07, 0x0F, 0x05,              // worn by 7, level 15, 5 sockets
        0x00, 0x02,                                      // two gems
        0x00, 0x00, 0x0F, 0xA1, 0x00, 0x00, 0x00, 0x32,  // 4001 +50
        0x00, 0x00, 0x0F, 0xA2, 0x00, 0x00, 0x00, 0x3C,  // 4002 +60
        0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x14,  // hp 100, attack 20
        0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,    0,
        0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0x00, 0x00,  // no goods
    };
    // Guards the hand-counted zeros: 1 for type, 2 for the equip count, 56 for an EquipVO without
    // gems, 16 for two gems of 8 bytes and 2 for the props count make 77.
    ASSERT_EQ(payload.size(), 1u + 2 + 56 + 16 + 2);
    auto m = decode<s::SAllgoods>(payload);
    ASSERT_EQ(m->equip.size(), 1u);
    const auto& e = *m->equip[0];
    EXPECT_EQ(e.type, 100001);
    EXPECT_EQ(e.socketsNum, 5);
    // Stops before sockets[1] is read if the gems were not decoded.
    ASSERT_EQ(e.sockets.size(), 2u);
    EXPECT_EQ(e.sockets[1]->id, 4002);
    EXPECT_EQ(e.sockets[1]->value, 60);
    EXPECT_EQ(e.hp, 100);
    EXPECT_EQ(e.attack, 20);
    EXPECT_TRUE(m->props.empty());
}

TEST(KnownBytes, NumbersListsAndTexts) {
    // time is a signed 16-bit field, so FF FF reads as -1.
    auto st = decode<s::SStrengthen>({0x00, 0x00, 0x00, 0x03, 0xE9, 0x0F, 0xFF, 0xFF});
    EXPECT_EQ(st->equid, 1001);
    EXPECT_EQ(st->time, -1);

    auto del = decode<s::SDeletehero>({0x00, 0x02, 0x00, 0x00, 0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFE});
    EXPECT_EQ(del->heroes, (com::net::wire::list<com::net::wire::i32>{5, -2}));

    // The text has a 2-byte length in front, here 0x000B for the 11 bytes that follow.
    auto store = decode<s::SClientInfoStore>(
        {0x00, 0x00, 0x0B, '1', '0', '1', '|', '0', ',', '1', '0', '2', '|', '2'});
    EXPECT_EQ(store->custom, "101|0,102|2");

    // 12 fixed bytes, counting the list count of 1, are followed by one element of 7 bytes: pos, a
    // 4-byte id, type and rare.
    auto soul = decode<s::SHerosoul>({0x00, 0x00, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01,
                                      0x03, 0x00, 0x00, 0x75, 0x35, 0x00, 0x02});
    EXPECT_EQ(soul->time, 60);
    EXPECT_EQ(soul->coin_time, 256);
    EXPECT_EQ(soul->lefttimes, 3);
    ASSERT_EQ(soul->herosoul.size(), 1u);
    EXPECT_EQ(soul->herosoul[0]->pos, 3);
    EXPECT_EQ(soul->herosoul[0]->id, 30005);
    EXPECT_EQ(soul->herosoul[0]->rare, 2);
}

TEST(KnownBytes, ReadingRulesHoldForCatalogueClasses) {
    // A negative count gives an empty list; the bytes after the last field are ignored.
    engine::ByteArray negative(Bytes{0x80, 0x00, 0x00, 0x00, 0x00, 0x01});
    s::SDeletehero del;
    del.deSerialize(negative);
    // 0x8000 is -32768 as a signed 16-bit count. Reading ends behind the count, at position 2, and
    // leaves the other four bytes alone.
    EXPECT_TRUE(del.heroes.empty());
    EXPECT_EQ(negative.position(), 2u);
    engine::ByteArray trailing(Bytes{0x00, 0x02, 0x03, 0x04});
    s::SHeroTab tab;
    tab.deSerialize(trailing);
    EXPECT_EQ(tab.num, 2);
    EXPECT_EQ(trailing.bytesAvailable(), 2u);

    // A record one byte short is undeliverable: the error names the class and field.
    engine::ByteArray shortHero(Bytes(75, 0));
    auto hero = game::net::data::AddCmd::create(s::SNewhero::CMD);
    try {
        // The 21 fields before seat5 take 72 bytes, so only 3 of the 4 bytes it needs are there.
        hero->deSerialize(shortHero);
        ADD_FAILURE() << "75 bytes decoded as a hero";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("SNewhero.seat5"), std::string::npos) << e.what();
    }

    // A stored value too long for its count is refused when written.
    game::net::data::c::CClientInfoStore store;
    // One more than 65535, the largest length that fits in the 2 bytes in front of a text.
    store.value.assign(65536, 'v');
    EXPECT_THROW(store.serialize(), engine::Error);
}
