/*
 * Round-trips the classes of the whole catalogue with seeded random contents and checks one nested
 * message byte for byte. RandomFields walks an object as a visitor and draws its values from one
 * generator; the object is serialized, decoded into a new object of the same class and compared
 * both by fields and by bytes. Each proper prefix of the payload must then fail to decode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "Catalogue2Cases.h"
#include "client/com/net/FieldAccess.h"
#include "engine/core/Error.h"

using com::net::FieldAccess;
using com::net::NumberWidth;

namespace {

// Fills every field, nested ones included, with seeded values anywhere in the field's range: the
// ends of each width, texts from empty to multi-byte, lists from empty to three elements.
class RandomFields final : public com::net::FieldVisitor {
public:
    // The sequence of mt19937 is fixed by the C++ standard, and the values are cut to range with
    // plain arithmetic instead of library distributions. A seed named in a failure therefore gives
    // the same object again.
    explicit RandomFields(std::uint32_t seed) : rng_(seed) {}
    void number(std::string_view, NumberWidth w, std::int32_t& v) override { v = pick(w); }
    void text(std::string_view, std::string& v) override {
        static const char* const texts[] = {"",
                                            "a",
                                            "^.1001.$",
                                            "\xC3\xA9t\xC3\xA9",
                                            "\xE5\x90\x8D\xE5\xAD\x97",
                                            "#gm 1|2,3",
                                            "\xF0\x9F\x83\x8F"};
        v = texts[rng_() % std::size(texts)];
    }
    void numbers(std::string_view, NumberWidth w, com::net::NumberList& l) override {
        l.resize(rng_() % 4);
        for (std::size_t i = 0; i < l.size(); ++i) l.set(i, pick(w));
    }
    void objects(std::string_view, com::net::ObjectList& l) override {
        l.resize(rng_() % 4);
        // Nested objects draw from the same generator, so elements of one list differ from each
        // other.
        for (std::size_t i = 0; i < l.size(); ++i) l.at(i)->visitFields(*this);
    }

private:
    std::int32_t pick(NumberWidth w) {
        const std::uint32_t r = static_cast<std::uint32_t>(rng_());
        // One draw in four gives an end of the range, and bit 3, which the test for 4 does not
        // use, chooses which end. For u8, r = 8 gives 255, r = 16 gives 0 and r = 5 gives 5.
        const bool edge = r % 4 == 0;
        switch (w) {
            case NumberWidth::u8:
                return edge ? (r & 8 ? 255 : 0) : static_cast<std::int32_t>(r % 256);
            case NumberWidth::u16:
                return edge ? (r & 8 ? 65535 : 0) : static_cast<std::int32_t>(r % 65536);
            case NumberWidth::i16:
                // Shifts 0 to 65535 down to -32768 to 32767, so r = 5 gives -32763.
                return edge ? (r & 8 ? 32767 : -32768) : static_cast<std::int32_t>(r % 65536) - 32768;
            // Handled after the switch, because the full 32 bits of the draw are used there
            // without a remainder.
            case NumberWidth::i32:
                break;
        }
        if (edge) return r & 8 ? INT32_MAX : INT32_MIN;
        return static_cast<std::int32_t>(r);
    }
    std::mt19937 rng_;
};

}  // namespace

TEST(WholeCatalogue, SeededInstancesRoundTripAndEveryShorterPayloadFails) {
    for (const auto& c : catalogue2::wholeCatalogue()) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            auto sent = c.make();
            SCOPED_TRACE(std::string(sent->className()) + " seed " + std::to_string(seed));
            // The command number is mixed in so that classes with different commands get different
            // contents from one seed: seed 1 with command 27010 starts the generator at 34929.
            RandomFields fill(seed * 7919u + static_cast<std::uint32_t>(c.cmd));
            sent->visitFields(fill);

            const engine::ByteArray bytes = sent->serialize();
            // Reading moves the position, so the decode works on a ByteArray of its own, and bytes
            // stays as the reference for the comparison and the cuts below.
            engine::ByteArray in(bytes.data());
            auto got = c.make();
            got->deSerialize(in);
            EXPECT_EQ(in.bytesAvailable(), 0u);
            EXPECT_TRUE(FieldAccess::equals(*got, *sent)) << FieldAccess::describe(*sent) << "\n"
                                                          << FieldAccess::describe(*got);
            EXPECT_EQ(got->serialize().data(), bytes.data());

            // Every field takes at least one byte, so any cut is a failed decode.
            for (std::size_t cut = 0; cut < bytes.length(); ++cut) {
                // A payload of 24 bytes is tried at lengths 0 to 23, the empty one included. Each
                // try takes a new object, since a decode that throws may leave earlier fields set.
                engine::ByteArray part(bytes.data().data(), cut);
                auto partial = c.make();
                EXPECT_THROW(partial->deSerialize(part), engine::Error) << "cut at " << cut;
            }
        }
    }
}

TEST(WholeCatalogue, NestedListsReadDepthFirstFromOneBuffer) {
    // Two tasks, the first with two conditions: each task's list lies inside it, before the next task.
    catalogue2::s::SInitTask tasks;
    for (int id : {7, 8}) {
        auto t = std::make_shared<catalogue2::vo::TaskInfo>();
        t->id = id;
        t->state = id - 7;
        // Task 7 gets two conditions and task 8 one. Different counts show that each list is read
        // with its own length.
        for (int k = 0; k < 9 - id; ++k) {
            auto p = std::make_shared<catalogue2::vo::TaskPlan>();
            p->type = 10 + k;
            p->number = 100 + k;
            t->num.push_back(p);
        }
        tasks.ids.push_back(t);
    }
    // Written out by hand so that a mistake shared by writer and reader cannot hide. Numbers are
    // big-endian, list counts take two bytes and the state one: 2 + 23 + 15 = 40 bytes.
    const std::vector<std::uint8_t> want = {
        0x00, 0x02,                                      // two tasks
        0x00, 0x00, 0x00, 0x07, 0x00, 0x02,              // task 7, two conditions
        0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x64,  // kind 10, count 100
        0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x65,  // kind 11, count 101
        0x00,                                            // state of task 7
        0x00, 0x00, 0x00, 0x08, 0x00, 0x01,              // task 8, one condition
        0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x64,  //
        0x01,                                            // state of task 8
    };
    EXPECT_EQ(tasks.serialize().data(), want);
}
