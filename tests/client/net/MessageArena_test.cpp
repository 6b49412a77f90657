#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "FailureOf.h"
#include "FieldFiller.h"
#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SMailList.h"
#include "client/game/net/data/vo/HeroVO.h"
#include "engine/core/Arena.h"
#include "engine/core/Error.h"

using com::net::FieldAccess;
using game::net::data::AddCmd;
namespace s = game::net::data::s;
namespace vo = game::net::data::vo;

namespace {

std::vector<std::uint8_t> bytesOf(const com::net::DataBase& m) {
    return m.serialize().data();
}

}  // namespace

// Only value objects of numbers alone are left undestroyed by their arena: one with a text or a list
// would leak it.
static_assert(com::net::wire::destroysNothing<vo::mailItems>());
static_assert(com::net::wire::destroysNothing<vo::HeroVO>());
static_assert(!com::net::wire::destroysNothing<vo::newMail>());
static_assert(!com::net::wire::destroysNothing<vo::BattleVo>());
// Only those of numbers and lists alone are left as they are while their arena holds nothing foreign:
// one with a text is let go through its destructor.
static_assert(com::net::wire::letGoDoesNothing<vo::BattleVo>());
static_assert(!com::net::wire::letGoDoesNothing<vo::newMail>());

TEST(MessageArena, EveryServerMessageDecodesAndFailsAsOnTheHeap) {
    AddCmd::init();
    for (const auto& [cmd, entry] : AddCmd::cmdData().entries()) {
        for (std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(entry.name) + " seed " + std::to_string(seed));
            auto sent = entry.create();
            catalogue_support::FieldFiller fill(seed);
            sent->visitFields(fill);
            const auto bytes = bytesOf(*sent);

            auto got = entry.decode(bytes);
            EXPECT_TRUE(FieldAccess::equals(*got, *sent)) << FieldAccess::describe(*got);
            EXPECT_EQ(bytesOf(*got), bytes);

            // Every cut is a failed decode with the same error as the heap decoder's.
            for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
                const std::span<const std::uint8_t> part(bytes.data(), cut);
                const std::string heap = failureOf<engine::Error>([&] {
                    engine::ByteArray in(part.data(), part.size());
                    entry.create()->deSerialize(in);
                });
                ASSERT_FALSE(heap.empty()) << "cut at " << cut;
                EXPECT_EQ(failureOf<engine::Error>([&] { entry.decode(part); }), heap) << "cut at " << cut;
            }
        }
    }
}

TEST(MessageArena, MalformedCountsAndLengthsFailAsOnTheHeap) {
    AddCmd::init();
    const auto* mail = AddCmd::getClassByModule(s::SMailList::CMD);
    // A count of 2 with one mail; a text longer than the payload; a negative count reads as empty.
    const std::vector<std::uint8_t> oneOfTwo = {0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> longText = {0, 1, 0, 0, 0, 1, 0xFF, 0xFF, 'a'};
    for (const auto& bytes : {oneOfTwo, longText}) {
        engine::ByteArray in(bytes);
        const std::string heap = failureOf<engine::Error>([&] { mail->create()->deSerialize(in); });
        ASSERT_FALSE(heap.empty());
        EXPECT_EQ(failureOf<engine::Error>([&] { mail->decode(bytes); }), heap);
    }
    const std::vector<std::uint8_t> negative = {0x80, 0x00};
    EXPECT_TRUE(std::static_pointer_cast<s::SMailList>(mail->decode(negative))->mail.empty());
}

// Kept value objects must stay readable after their message is gone, including those in the arena's
// later blocks (empty mails take more memory than the first block gives their bytes). Each is checked
// with nothing else holding the arena.
class KeptParts : public ::testing::Test {
protected:
    KeptParts() {
        for (int i = 0; i < 400; ++i) {
            auto m = std::make_shared<vo::newMail>();
            m->id = i;
            if (i % 100 == 0) {
                m->content = "a text too long for the string to hold in place, " + std::to_string(i);
                for (int k = 0; k < 3; ++k) m->items.push_back(std::make_shared<vo::mailItems>());
                m->items.back()->num = i + 7;
            }
            sent.mail.push_back(m);
        }
        AddCmd::init();
    }
    std::shared_ptr<s::SMailList> decode() const {
        auto m = std::static_pointer_cast<s::SMailList>(
            AddCmd::getClassByModule(s::SMailList::CMD)->decode(bytesOf(sent)));
        EXPECT_EQ(m->mail.size(), 400u);
        EXPECT_NE(m->mail.get_allocator().arena(), nullptr);
        return m;
    }
    s::SMailList sent;
};

TEST_F(KeptParts, AValueObjectOutlivesItsMessage) {
    auto decoded = decode();
    engine::Ptr<vo::mailItems> item = decoded->mail[300]->items.back();  // no list of its own
    decoded.reset();
    EXPECT_EQ(item->num, 307);
}

TEST_F(KeptParts, AValueObjectWithListsOutlivesItsMessage) {
    auto decoded = decode();
    engine::Ptr<vo::newMail> mail = decoded->mail[300];
    decoded.reset();
    EXPECT_EQ(mail->id, 300);
    EXPECT_EQ(mail->content, sent.mail[300]->content);
    ASSERT_EQ(mail->items.size(), 3u);
    EXPECT_EQ(mail->items.back()->num, 307);
}

// A list of numbers moved out of a message holds the arena on its own; a copy is on the heap.
TEST(MessageArena, MovedListsOutliveTheirMessageAndCopiesLeaveTheArena) {
    s::SBattle sent;
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_shared<vo::BattleVo>();
        c->buffid = {i, i + 10, i + 20};
        sent.battleCommands.push_back(c);
    }
    AddCmd::init();
    auto decoded = std::static_pointer_cast<s::SBattle>(
        AddCmd::getClassByModule(s::SBattle::CMD)->decode(bytesOf(sent)));
    auto moved = std::move(decoded->battleCommands[1]->buffid);
    EXPECT_EQ(moved.get_allocator().arena(), decoded->battleCommands.get_allocator().arena());
    const auto copy = decoded->battleCommands[2]->buffid;
    EXPECT_EQ(copy.get_allocator().arena(), nullptr);
    decoded.reset();
    EXPECT_EQ(std::vector<int>(moved.begin(), moved.end()), (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(std::vector<int>(copy.begin(), copy.end()), (std::vector<int>{2, 12, 22}));
}

// The arena goes with the last of its holders, whichever that is, and with a failed decode.
TEST(MessageArena, TheArenaGoesWithItsLastHolder) {
    s::SBattle sent;
    catalogue_support::FieldFiller fill(3, 5);
    sent.visitFields(fill);
    const auto bytes = bytesOf(sent);
    AddCmd::init();
    const auto* battle = AddCmd::getClassByModule(s::SBattle::CMD);
    const std::size_t before = engine::Arena::live();

    auto decoded = std::static_pointer_cast<s::SBattle>(battle->decode(bytes));
    EXPECT_EQ(engine::Arena::live(), before + 1);
    engine::Ptr<vo::BattleTarget> target = decoded->battleCommands[4]->targets.back();
    auto buffs = std::move(decoded->battleCommands[2]->buffid);
    decoded.reset();
    EXPECT_EQ(engine::Arena::live(), before + 1);
    target.reset();
    EXPECT_EQ(engine::Arena::live(), before + 1);
    EXPECT_FALSE(buffs.empty());
    buffs = decltype(buffs)();
    EXPECT_EQ(engine::Arena::live(), before);

    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
        EXPECT_THROW(battle->decode(std::span<const std::uint8_t>(bytes.data(), cut)), engine::Error);
        ASSERT_EQ(engine::Arena::live(), before) << "cut at " << cut;
    }
}

// A decoded mail list of six mails, each with one or two attachments.
class HeldParts : public ::testing::Test {
protected:
    HeldParts() {
        catalogue_support::FieldFiller fill(5, 6);
        sent.visitFields(fill);
        AddCmd::init();
        before = engine::Arena::live();
    }
    std::shared_ptr<s::SMailList> decode() const {
        return std::static_pointer_cast<s::SMailList>(
            AddCmd::getClassByModule(s::SMailList::CMD)->decode(bytesOf(sent)));
    }
    s::SMailList sent;
    std::size_t before = 0;
};

// Handles copied, moved or sorted within their own message hold nothing on it, whatever form they
// came back in: the arena still goes with the message, and whatever the game put into it goes too.
TEST_F(HeldParts, HandlesWithinTheMessageDoNotKeepItAlive) {
    {
        auto m = decode();
        ASSERT_EQ(engine::Arena::live(), before + 1);
        m->mail.push_back(m->mail[0]);
        std::shared_ptr<vo::newMail> shared = m->mail[1];
        m->mail.push_back(shared);
        shared.reset();
        std::sort(m->mail.begin(), m->mail.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
        m->mail[2] = std::move(m->mail[3]);
        m->mail[2]->items.push_back(std::make_shared<vo::mailItems>());
        m->mail[4]->content = std::string(100, 'x');
        m->mail[5]->items = m->mail[4]->items;
        EXPECT_EQ(m->mail.size(), 8u);
    }
    EXPECT_EQ(engine::Arena::live(), before);
}

// An element kept outside its message holds the arena however it left: copied, moved, or as a
// std::shared_ptr; its nested lists stay readable, and the arena goes with the last of them.
TEST_F(HeldParts, AnElementKeptOutsideHoldsTheArena) {
    using Take = std::function<std::function<int()>(s::SMailList&)>;
    const std::vector<std::pair<const char*, Take>> ways = {
        {"copy",
         [](s::SMailList& m) -> std::function<int()> {
             com::net::wire::Ptr<vo::newMail> kept = m.mail[2];
             return [kept] { return kept->items.back()->num.value; };
         }},
        {"move",
         [](s::SMailList& m) -> std::function<int()> {
             auto kept = std::move(m.mail[2]);
             return [kept] { return kept->items.back()->num.value; };
         }},
        {"shared_ptr",
         [](s::SMailList& m) -> std::function<int()> {
             std::shared_ptr<vo::newMail> kept = m.mail[2];
             return [kept] { return kept->items.back()->num.value; };
         }},
        {"moved list",
         [](s::SMailList& m) -> std::function<int()> {
             auto kept = std::make_shared<decltype(m.mail)>(std::move(m.mail));
             return [kept] { return (*kept)[2]->items.back()->num.value; };
         }},
    };
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        auto m = decode();
        auto read = take(*m);
        m.reset();
        EXPECT_EQ(engine::Arena::live(), before + 1);
        EXPECT_EQ(read(), sent.mail[2]->items.back()->num.value);
        read = nullptr;
        EXPECT_EQ(engine::Arena::live(), before);
    }
}

// Whatever the game stores into a decoded message goes with it, however it got there: a heap object
// into a handle or list, a heap list in place of a decoded one, a hold on another message's arena. The
// arena lets its lists go undestroyed only while nothing like that is in it.
TEST_F(HeldParts, WhatTheGameStoresIntoTheMessageGoesWithIt) {
    using Item = std::shared_ptr<vo::mailItems>;
    using Items = decltype(vo::newMail::items);
    using Store = std::function<void(s::SMailList&, const Item&)>;
    const std::vector<std::pair<const char*, Store>> ways = {
        {"assigned to an element", [](s::SMailList& m, const Item& heap) { m.mail[0]->items[0] = heap; }},
        {"pushed onto a list", [](s::SMailList& m, const Item& heap) { m.mail[0]->items.push_back(heap); }},
        {"pushed onto an empty list",
         [](s::SMailList& m, const Item& heap) { m.mail[1]->items.push_back(heap); }},
        {"assigned after a reset",
         [](s::SMailList& m, const Item& heap) {
             m.mail[0]->items[0].reset();
             m.mail[0]->items[0] = heap;
         }},
        {"assigned after a move",
         [](s::SMailList& m, const Item& heap) {
             auto taken = std::move(m.mail[0]->items[0]);
             m.mail[0]->items[0] = heap;
         }},
        {"swapped in",
         [](s::SMailList& m, const Item& heap) {
             com::net::wire::Ptr<vo::mailItems> outside = heap;
             std::swap(m.mail[0]->items[0], outside);
         }},
        {"assigned after a resize",
         [](s::SMailList& m, const Item& heap) {
             m.mail[0]->items.resize(4);
             m.mail[0]->items[3] = heap;
         }},
        {"in a heap list moved in",
         [](s::SMailList& m, const Item& heap) {
             Items list;
             list.push_back(heap);
             m.mail[0]->items = std::move(list);
         }},
        {"in a heap list swapped in",
         [](s::SMailList& m, const Item& heap) {
             Items list;
             list.push_back(heap);
             m.mail[0]->items.swap(list);
         }},
        {"in a heap mail pushed onto the message",
         [](s::SMailList& m, const Item& heap) {
             auto mail = std::make_shared<vo::newMail>();
             mail->items.push_back(heap);
             m.mail.push_back(mail);
         }},
    };
    sent.mail[1]->items.clear();
    for (const auto& [name, store] : ways) {
        SCOPED_TRACE(name);
        auto heap = std::make_shared<vo::mailItems>();
        const std::weak_ptr<vo::mailItems> watch = heap;
        auto m = decode();
        ASSERT_TRUE(m->mail[1]->items.empty());
        store(*m, heap);
        heap.reset();
        EXPECT_FALSE(watch.expired());
        m.reset();
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(engine::Arena::live(), before);
    }

    // An element of another message, held from this one's lists, keeps that one's arena till this goes.
    for (const bool asList : {false, true}) {
        SCOPED_TRACE(asList ? "another message's list" : "another message's element");
        auto m = decode();
        {
            auto other = decode();
            if (asList)
                m->mail[0]->items = std::move(other->mail[2]->items);
            else
                m->mail[0]->items[0] = other->mail[2]->items[0];
        }
        EXPECT_EQ(engine::Arena::live(), before + 2);
        m.reset();
        EXPECT_EQ(engine::Arena::live(), before);
    }
}
