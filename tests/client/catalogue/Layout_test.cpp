#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "Catalogue2Cases.h"
#include "client/com/net/FieldAccess.h"

using com::net::FieldAccess;
namespace c = catalogue2::c;
namespace s = catalogue2::s;
namespace vo = catalogue2::vo;

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

std::vector<std::string> without(std::vector<std::string> names, const std::vector<std::string>& drop) {
    std::erase_if(names,
                  [&](const std::string& n) { return std::find(drop.begin(), drop.end(), n) != drop.end(); });
    return names;
}

// Fields that are not all zero: numbers count up from 1, texts and lists hold one entry.
class Counting final : public com::net::FieldVisitor {
public:
    void number(std::string_view, com::net::NumberWidth, std::int32_t& v) override { v = ++n_; }
    void text(std::string_view, std::string& v) override { v = "t" + std::to_string(++n_); }
    void numbers(std::string_view, com::net::NumberWidth, com::net::NumberList& l) override {
        l.resize(1);
        l.set(0, ++n_);
    }
    void objects(std::string_view, com::net::ObjectList& l) override {
        l.resize(1);
        l.at(0)->visitFields(*this);
    }

private:
    int n_ = 0;
};

// The bytes of one class read by the other give the same fields and the same bytes back.
template <class A, class B>
void expectSameLayout() {
    SCOPED_TRACE(std::string(com::net::typeName<A>()) + " / " + std::string(com::net::typeName<B>()));
    A a;
    Counting fill;
    a.visitFields(fill);
    engine::ByteArray bytes = a.serialize();
    B b;
    b.deSerialize(bytes);
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    EXPECT_EQ(FieldAccess::names(a), FieldAccess::names(b));
    EXPECT_EQ(b.serialize().data(), a.serialize().data());
}

}  // namespace

TEST(Layouts, EveryClassOfModules10To36HasItsTableLayout) {
    for (const auto& k : catalogue2::allCases()) {
        auto m = k.make();
        SCOPED_TRACE(std::string(m->className()));
        EXPECT_EQ(m->serialize().length(), k.emptyLength);
        EXPECT_EQ(joined(FieldAccess::names(*m)), k.fieldNames);
        EXPECT_EQ(m->getCmd(), k.cmd);
    }
}

TEST(Layouts, AliasedValueObjectsAreOneClass) {
    static_assert(std::is_same_v<vo::videoVo, vo::BattleVo>);
    static_assert(std::is_same_v<vo::videoBattleTarget, vo::BattleTarget>);
    static_assert(std::is_same_v<vo::videoUpgradeVo, vo::UpgradeVo>);
    static_assert(std::is_same_v<vo::videoHeroesVo, vo::battleHeroesVo>);
    static_assert(std::is_same_v<vo::EquipVOS, vo::EquipVO>);
    static_assert(std::is_same_v<vo::GoodsVOS, vo::GoodsVO>);
    static_assert(std::is_same_v<vo::MagicBallVOS, vo::MagicBallVO>);
    static_assert(std::is_same_v<vo::RefreshTarget, vo::RivalInfo>);
    static_assert(std::is_same_v<vo::RivalMessage, vo::ColiseumRivalMessage>);
    static_assert(std::is_same_v<vo::RivalHeroVO, vo::HeroVO>);
    static_assert(std::is_same_v<vo::rankHeroInfo, vo::HeroVO>);
    static_assert(std::is_same_v<vo::getColiseumPosesVO, vo::coliseumPosesVO>);
    static_assert(std::is_same_v<vo::TaskVal, vo::TaskPlan>);
    static_assert(std::is_same_v<vo::OffsetState, vo::SignState>);
    // The element lists of messages sharing a layout hold one element class.
    static_assert(std::is_same_v<decltype(s::SArena_RivalHero::heroes), decltype(s::SGet_all_hero::heroes)>);
    static_assert(std::is_same_v<decltype(s::SRankHero::heroes), decltype(s::SGet_all_hero::heroes)>);
    SUCCEED();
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
    expectSameLayout<vo::HeroVO, s::SNewhero>();
}

TEST(Layouts, LayoutsLessSomeFieldsKeepTheOrderOfTheRest) {
    EXPECT_EQ(FieldAccess::names(vo::videoHeroes{}),
              without(FieldAccess::names(vo::HeroVO{}), {"foster", "seat5"}));
    EXPECT_EQ(FieldAccess::names(s::SOffset_sign{}), without(FieldAccess::names(s::SSign{}), {"type"}));

    // A hero record copies into a recorded hero by name, less the two fields.
    vo::HeroVO hero;
    Counting fill;
    hero.visitFields(fill);
    vo::videoHeroes recorded;
    EXPECT_EQ(FieldAccess::copyByName(hero, recorded), 20);
    EXPECT_EQ(recorded.seat4, hero.seat4);
    EXPECT_EQ(recorded.serialize().length(), 71u);
}
