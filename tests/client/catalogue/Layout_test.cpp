/*
 * Checks the byte layouts of the catalogue's message and value classes against each other.
 * Counting fills an object with non-zero values, the object is serialized, and a second class
 * decodes the bytes; the field names and the bytes written back are then compared. Other tests
 * hold freshly made objects against the table from allCases(), find out which element class a list
 * creates while decoding, and copy objects between classes by field name or with relayoutList. The
 * helper templates report through EXPECT, so a failing pair does not stop the pairs after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "Catalogue2Cases.h"
#include "client/com/net/FieldAccess.h"
#include "client/com/net/wire/Relayout.h"
#include "client/game/net/data/s/SOffset_sign.h"

using com::net::FieldAccess;
namespace c = catalogue2::c;
namespace s = catalogue2::s;
namespace vo = catalogue2::vo;
namespace wire = com::net::wire;

namespace {

// A blank goes in front of a name only once something has been written, so {"id", "num"} gives "id
// num" with no blank at either end, and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// The list is taken by value, so the caller's list stays whole. The names that remain keep their
// order, which the order tests below rely on, and a name in drop that does not occur is ignored.
std::vector<std::string> without(std::vector<std::string> names, const std::vector<std::string>& drop) {
    std::erase_if(names,
                  [&](const std::string& n) { return std::find(drop.begin(), drop.end(), n) != drop.end(); });
    return names;
}

// Fields that are not all zero: numbers count up from 1, texts and lists hold one entry.
class Counting final : public com::net::FieldVisitor {
public:
    // One counter serves the four kinds of field, nested objects included: a number, a text and a
    // number list visited in that order become 1, "t2" and [3]. The width is not looked at.
    void number(std::string_view, com::net::NumberWidth, std::int32_t& v) override { v = ++n_; }
    void text(std::string_view, std::string& v) override { v = "t" + std::to_string(++n_); }
    void numbers(std::string_view, com::net::NumberWidth, com::net::NumberList& l) override {
        l.resize(1);
        l.set(0, ++n_);
    }
    void objects(std::string_view, com::net::ObjectList& l) override {
        // With no element the list would be written without any element fields, and a difference
        // in the element's layout would go unseen. The resize must come first, since it makes the
        // object that at(0) returns.
        l.resize(1);
        l.at(0)->visitFields(*this);
    }

private:
    int n_ = 0;
};

// The bytes of one class read by the other give the same fields and the same bytes back.
template <class A, class B>
void expectSameLayout() {
    // Names both classes in the failure text; without it the many calls of this template could not
    // be told apart.
    SCOPED_TRACE(std::string(com::net::typeName<A>()) + " / " + std::string(com::net::typeName<B>()));
    A a;
    Counting fill;
    a.visitFields(fill);
    engine::ByteArray bytes = a.serialize();
    B b;
    b.deSerialize(bytes);
    // Bytes left over mean that B takes fewer bytes than A wrote.
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    // Two fields of one width in swapped order would still decode and write back the same bytes,
    // so the names are compared in order as well.
    EXPECT_EQ(FieldAccess::names(a), FieldAccess::names(b));
    EXPECT_EQ(b.serialize().data(), a.serialize().data());
}

}  // namespace

TEST(Layouts, EveryClassOfModules10To36HasItsTableLayout) {
    for (const auto& k : catalogue2::allCases()) {
        auto m = k.make();
        SCOPED_TRACE(std::string(m->className()));
        // Nothing has been set on the object at this point, so the length is that of its default
        // fields.
        EXPECT_EQ(m->serialize().length(), k.emptyLength);
        EXPECT_EQ(joined(FieldAccess::names(*m)), k.fieldNames);
        EXPECT_EQ(m->getCmd(), k.cmd);
    }
}

// Two value objects of one layout: classes of their own, each reading the other's bytes.
template <class A, class B>
void expectOwnClassOfOneLayout() {
    // If one name were an alias of the other, the layout comparison would hold trivially. The
    // types are told apart at compile time, the reported class names at run time.
    static_assert(!std::is_same_v<A, B>);
    EXPECT_NE(A().className(), B().className());
    expectSameLayout<A, B>();
}

// The name of the class of the first element of list `field` of `T` read from the filled bytes of `T`.
template <class T>
std::string firstElementClass(std::string_view field) {
    T filled;
    Counting fill;
    filled.visitFields(fill);
    engine::ByteArray bytes = filled.serialize();
    // The element has to be made by the decoding object, because the question is which class T
    // creates when it reads the list.
    T read;
    read.deSerialize(bytes);
    // Stays empty when no filled object list has the given name, so a misspelt field fails the
    // comparison instead of passing.
    std::string name;
    com::net::wire::forEachField(read, [&](std::string_view n, auto& m) {
        // Fields of different types come through this one lambda. The requires test keeps just the
        // lists whose elements have a className(); numbers, texts and number lists compile to
        // nothing.
        if constexpr (requires { m.front()->className(); })
            if (n == field && !m.empty()) name = std::string(m.front()->className());
    });
    return name;
}

TEST(Layouts, ValueObjectsSharingALayoutAreClassesOfTheirOwn) {
    expectOwnClassOfOneLayout<vo::videoVo, vo::BattleVo>();
    expectOwnClassOfOneLayout<vo::videoBattleTarget, vo::BattleTarget>();
    expectOwnClassOfOneLayout<vo::videoUpgradeVo, vo::UpgradeVo>();
    expectOwnClassOfOneLayout<vo::videoHeroesVo, vo::battleHeroesVo>();
    expectOwnClassOfOneLayout<vo::EquipVOS, vo::EquipVO>();
    expectOwnClassOfOneLayout<vo::GoodsVOS, vo::GoodsVO>();
    expectOwnClassOfOneLayout<vo::MagicBallVOS, vo::MagicBallVO>();
    expectOwnClassOfOneLayout<vo::RefreshTarget, vo::RivalInfo>();
    expectOwnClassOfOneLayout<vo::RivalMessage, vo::ColiseumRivalMessage>();
    expectOwnClassOfOneLayout<vo::RivalHeroVO, vo::HeroVO>();
    expectOwnClassOfOneLayout<vo::rankHeroInfo, vo::HeroVO>();
    expectOwnClassOfOneLayout<vo::getColiseumPosesVO, vo::coliseumPosesVO>();
    expectOwnClassOfOneLayout<vo::TaskVal, vo::TaskPlan>();
    expectOwnClassOfOneLayout<vo::OffsetState, vo::SignState>();
}

TEST(Layouts, ListsHoldTheElementClassOfTheirOwnName) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // The same field name can lead to different classes: "heroes" holds RivalHeroVO, rankHeroInfo
    // or HeroVO depending on the message that owns it. These element classes share a layout, so a
    // wrong one would decode without an error and shows only by its name.
    const Case cases[] = {
        {firstElementClass<vo::EquipVOS>("sockets"), "MagicBallVOS"},
        {firstElementClass<vo::EquipVO>("sockets"), "MagicBallVO"},
        {firstElementClass<vo::videoVo>("targets"), "videoBattleTarget"},
        {firstElementClass<vo::BattleVo>("targets"), "BattleTarget"},
        {firstElementClass<s::SBattle>("equip"), "EquipVOS"},
        {firstElementClass<s::SBattle>("props"), "GoodsVOS"},
        {firstElementClass<vo::videoDataInfo>("videoCommands"), "videoVo"},
        {firstElementClass<vo::videoDataInfo>("videoHeroes"), "videoHeroesVo"},
        {firstElementClass<vo::videoDataInfo>("videoUpgrade"), "videoUpgradeVo"},
        {firstElementClass<s::SArena_RivalHero>("heroes"), "RivalHeroVO"},
        {firstElementClass<s::SRankHero>("heroes"), "rankHeroInfo"},
        {firstElementClass<s::SGet_all_hero>("heroes"), "HeroVO"},
        {firstElementClass<s::SGetColiseumPoses>("poses"), "getColiseumPosesVO"},
        {firstElementClass<c::CColiseumPoses>("poses"), "coliseumPosesVO"},
        {firstElementClass<s::SArena_refresh>("targets"), "RefreshTarget"},
        {firstElementClass<s::SArena_RivalFightInfo>("messege"), "RivalMessage"},
        {firstElementClass<s::SUpdateTask>("num"), "TaskVal"},
        {firstElementClass<s::SOffset_sign>("days"), "OffsetState"},
    };
    // Inside this loop c is the current case and hides the namespace alias c.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Layouts, MessagesSharingALayoutDecodeEachOthersBytes) {
    expectSameLayout<s::SInviteGetPrize, s::SLoginGetPrize>();
    expectSameLayout<s::SWeixinShare, s::SWeixinSharePrize>();
    expectSameLayout<s::SHeroTab, s::SArena_chance>();
    expectSameLayout<c::CColiseumPoses, s::SGetColiseumPoses>();
    expectSameLayout<s::SGet_all_hero, s::SArena_RivalHero>();
    expectSameLayout<s::SGet_all_hero, s::SRankHero>();
    expectSameLayout<s::SJewelry, s::SJewelryequ>();
    expectSameLayout<c::CEmbed, c::CUnembed>();
    expectSameLayout<c::CPurge, c::CHeroStar>();
    expectSameLayout<c::CChatSend, c::CFeedback>();
    // A value object can be paired with a message because serialize() writes the fields alone,
    // without a command number.
    expectSameLayout<vo::HeroVO, s::SNewhero>();
}

TEST(Layouts, LayoutsLessSomeFieldsKeepTheOrderOfTheRest) {
    EXPECT_EQ(FieldAccess::names(vo::videoHeroes{}),
              without(FieldAccess::names(vo::HeroVO{}), {"foster", "seat5"}));
    EXPECT_EQ(FieldAccess::names(s::SOffset_sign{}), without(FieldAccess::names(s::SSign{}), {"type"}));

    // A hero record copies into a recorded hero by name, less the two fields.
    vo::HeroVO hero;
    // Filled with non-zero values so that the equal seat4 below shows a copy, not two defaults
    // that happen to match.
    Counting fill;
    hero.visitFields(fill);
    vo::videoHeroes recorded;
    EXPECT_EQ(FieldAccess::copyByName(hero, recorded), 20);
    EXPECT_EQ(recorded.seat4, hero.seat4);
    EXPECT_EQ(recorded.serialize().length(), 71u);
}

TEST(Layouts, RelayoutCopiesEveryFieldIntoTheOtherClassesOfTheLayout) {
    wire::list<engine::Ptr<vo::videoVo>> recording;
    auto action = std::make_shared<vo::videoVo>();
    Counting fill;
    action->visitFields(fill);
    recording.push_back(action);
    // An empty slot in the middle of a recording must keep its place, so the result is expected to
    // have two entries with null at index 1.
    recording.push_back(nullptr);

    const auto played = com::net::wire::relayoutList<vo::BattleVo>(recording);
    ASSERT_EQ(played.size(), 2u);
    // Stops the test here on null, since the lines below dereference the entry.
    ASSERT_TRUE(played[0]);
    EXPECT_EQ(played[1], nullptr);
    EXPECT_EQ(played[0]->serialize().data(), action->serialize().data());
    // Counting puts one entry in each list, hence one target.
    ASSERT_EQ(played[0]->targets.size(), 1u);
    EXPECT_EQ(played[0]->targets[0]->hp, action->targets[0]->hp);
    EXPECT_EQ(played[0]->targets[0]->buffid, action->targets[0]->buffid);
    // The conversion has to reach into nested lists: the source holds videoBattleTarget objects,
    // and equal bytes alone would not show that the copies are BattleTarget.
    EXPECT_EQ(played[0]->targets[0]->className(), "BattleTarget");
    EXPECT_EQ(played[0]->skill, action->skill);
}
