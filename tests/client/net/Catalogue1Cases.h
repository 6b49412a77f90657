/*
 * Builds the table of expectations that the catalogue tests loop over, pairing the hand-written
 * wire layout of a class with a factory for the class itself. allCases() lists the entries, and
 * caseOf<T>() reads from the type T what the compiler can know, so a line of the table states only
 * a length and the field names. A test calls the factory, serializes or fills the object, and
 * compares the outcome with the entry. No mutable state is shared, and the order of the entries
 * has no effect on the tests.
 */
#pragma once
// The classes of modules 13 and 14, with the empty-payload length and the field names in wire order
// that the message tables give for each.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/net/data/c/CAllgoods.h"
#include "client/game/net/data/c/CBags.h"
#include "client/game/net/data/c/CBuyhero.h"
#include "client/game/net/data/c/CClientInfoStore.h"
#include "client/game/net/data/c/CEmbattle.h"
#include "client/game/net/data/c/CEmbed.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CGet_tollgatePrize.h"
#include "client/game/net/data/c/CGetherosoul.h"
#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CHeroBuy.h"
#include "client/game/net/data/c/CHeroDismissal.h"
#include "client/game/net/data/c/CHeroPotion.h"
#include "client/game/net/data/c/CHeroStar.h"
#include "client/game/net/data/c/CHeroTab.h"
#include "client/game/net/data/c/CHerosoul.h"
#include "client/game/net/data/c/CIsHeroBuy.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CLuckInitInfo.h"
#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/c/CLuck_start.h"
#include "client/game/net/data/c/CMagicOrbsState.h"
#include "client/game/net/data/c/COversellItem.h"
#include "client/game/net/data/c/CPictorialial.h"
#include "client/game/net/data/c/CPurge.h"
#include "client/game/net/data/c/CRolePictrue.h"
#include "client/game/net/data/c/CSearchhero.h"
#include "client/game/net/data/c/CSetEquip.h"
#include "client/game/net/data/c/CShop.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/c/CStrengthen.h"
#include "client/game/net/data/c/CStrengthenCD.h"
#include "client/game/net/data/c/CUnembed.h"
#include "client/game/net/data/s/SAbsorb.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SBags.h"
#include "client/game/net/data/s/SBuyhero.h"
#include "client/game/net/data/s/SClientInfoStore.h"
#include "client/game/net/data/s/SDelGoods.h"
#include "client/game/net/data/s/SDeletehero.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SEmbed.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SGet_all_hero.h"
#include "client/game/net/data/s/SGet_sign.h"
#include "client/game/net/data/s/SGet_tollgatePrize.h"
#include "client/game/net/data/s/SGetherosoul.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SHeroBuy.h"
#include "client/game/net/data/s/SHeroDismissal.h"
#include "client/game/net/data/s/SHeroPotion.h"
#include "client/game/net/data/s/SHeroStar.h"
#include "client/game/net/data/s/SHeroTab.h"
#include "client/game/net/data/s/SHerolock.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "client/game/net/data/s/SIsHeroBuy.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SJewelryequ.h"
#include "client/game/net/data/s/SLuckInitInfo.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/data/s/SLuck_start.h"
#include "client/game/net/data/s/SMagicOrbsState.h"
#include "client/game/net/data/s/SNewhero.h"
#include "client/game/net/data/s/SOffset_sign.h"
#include "client/game/net/data/s/SOversellItem.h"
#include "client/game/net/data/s/SOversellMagicOrbs.h"
#include "client/game/net/data/s/SPictorialial.h"
#include "client/game/net/data/s/SPurge.h"
#include "client/game/net/data/s/SRolePictrue.h"
#include "client/game/net/data/s/SSearchhero.h"
#include "client/game/net/data/s/SSend_sign.h"
#include "client/game/net/data/s/SSetEquip.h"
#include "client/game/net/data/s/SShop.h"
#include "client/game/net/data/s/SSign.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/data/s/SStrengthenCD.h"
#include "client/game/net/data/s/STollgateNotice.h"
#include "client/game/net/data/s/SUnembed.h"
#include "client/game/net/data/vo/AotoEquipVO.h"
#include "client/game/net/data/vo/DelGoodsVO.h"
#include "client/game/net/data/vo/EquipVO.h"
#include "client/game/net/data/vo/GateHero.h"
#include "client/game/net/data/vo/GoodsVO.h"
#include "client/game/net/data/vo/HeroPosition.h"
#include "client/game/net/data/vo/HeroVO.h"
#include "client/game/net/data/vo/LuckRank.h"
#include "client/game/net/data/vo/MagicBallVO.h"
#include "client/game/net/data/vo/OffsetState.h"
#include "client/game/net/data/vo/Pictorial.h"
#include "client/game/net/data/vo/RebateRank.h"
#include "client/game/net/data/vo/SignState.h"
#include "client/game/net/data/vo/TavernHeroVo.h"
#include "client/game/net/data/vo/forgeDoneIds.h"
#include "client/game/net/data/vo/forgeIds.h"
#include "client/game/net/data/vo/heroSoulList.h"
#include "client/game/net/data/vo/magicOrbsStateVO.h"

namespace catalogue1 {

namespace c = game::net::data::c;
namespace s = game::net::data::s;
namespace vo = game::net::data::vo;

// The registry test takes only the request entries and looks up the reply registered under each
// one's number. A value is a class without a CMD, so it has no number to look up.
enum class Kind { request, server, value };

// caseOf() fills the members by position, so a member added or moved here needs the same place in
// that braced list.
struct ClassCase {
    Kind kind;
    // This is the sum of the fixed widths: 1 byte for a u8, 2 for a u16 or i16, 4 for an i32, and
    // 2 for the count in front of a list or text. EquipVO has 12 for id, type and equip, 2 for
    // level and socketsNum, 2 for the sockets count and 40 for its ten stats, 56 in all. A round
    // trip can't reveal a width that is wrong alike in reading and writing, but this number can.
    std::size_t emptyLength;  // payload bytes with every list empty and every text empty
    // Compared character for character with the joined names, so there is one blank between names
    // and none at the ends. An entry without names tells the round-trip test that filling can't
    // change the object.
    std::string fieldNames;   // in wire order, blank-separated
    // Hides T behind the common base so that one vector can hold all the classes. Each call makes
    // a new default object, which the tests need when they compare a filled object with a fresh
    // one or decode into a second one.
    std::function<engine::Ptr<com::net::DataBase>()> make;
    // Value objects keep 0 here, and the layout test expects their getCmd() to return 0 as well.
    int cmd;
};

// Kind and number come from T and so can't drift from the class; T must be default-constructible
// and derive from DataBase. For example, caseOf<c::CShop>(4, "id") gives a request whose number
// the registry test expects to lead to SShop, which is 13021.
template <class T>
ClassCase caseOf(std::size_t emptyLength, std::string fieldNames) {
    Kind kind = Kind::value;
    int cmd = 0;
    // Decided at compile time, and the branch is dropped for a T without CMD. With an ordinary if,
    // T::CMD would still have to compile, and value objects would break the build.
    if constexpr (requires { T::CMD; }) {
        cmd = T::CMD;
        // Only classes with a CMD get here, so the first letter has just two groups to separate:
        // CShop is a request, SShop a server message. A numbered class starting with another
        // letter would count as server.
        kind = com::net::typeName<T>()[0] == 'C' ? Kind::request : Kind::server;
    }
    // The lambda captures nothing because T is fixed by the template, so copies of an entry work
    // independently. The shared_ptr<T> becomes a base pointer as std::function returns it.
    return {kind, emptyLength, std::move(fieldNames), [] { return std::make_shared<T>(); }, cmd};
}

// Used for both HeroVO and SNewhero, which carry the same 22 fields. Adjacent literals join
// without a separator, so the blank that ends a piece keeps anitCrit, toughness and seat1 apart.
// The 76 bytes of both classes are 16 from id to foster, 40 for the ten stats from hp to toughness
// and 20 for the five numbered seats.
inline const std::string heroFields =
    "id type seat quality level exp foster hp attack defend puncture hit dodge crit critPercentage anitCrit "
    "toughness "
    "seat1 seat2 seat3 seat4 seat5";

// Makes a new vector on each call; a range-for over the result keeps it alive until the loop ends.
// A further class needs its include and a line here, and a server class also needs its number in
// the registry test's list and in the total checked there.
inline std::vector<ClassCase> allCases() {
    // A list counts as 2 bytes in the message that holds it, whatever its elements measure:
    // SAllgoods is 1 + 2 + 2 = 5, although a single EquipVO takes 56.
    return {
        // Items, equipment, gems, forge, shop, bags
        caseOf<vo::EquipVO>(56,
                            "id type equip level socketsNum sockets hp attack defend puncture hit dodge crit "
                            "critPercentage anitCrit toughness"),
        caseOf<vo::GoodsVO>(14, "id type pile level exp"),
        caseOf<vo::MagicBallVO>(8, "id value"),
        caseOf<vo::AotoEquipVO>(9, "heroID seat equipID"),
        caseOf<vo::DelGoodsVO>(5, "id pile"),
        caseOf<vo::forgeIds>(4, "id"),
        caseOf<vo::forgeDoneIds>(5, "id type"),
        caseOf<c::CAllgoods>(1, "type"),
        caseOf<s::SAllgoods>(5, "type equip props"),
        caseOf<s::SDelGoods>(2, "props"),
        caseOf<c::CSetEquip>(2, "aotoEquipVO"),
        caseOf<s::SSetEquip>(1, "code"),
        caseOf<c::CStrengthen>(17, "equid enId1 enId2 enId3 pay"),
        caseOf<s::SStrengthen>(8, "code equid level time"),
        caseOf<c::CStrengthenCD>(4, "equid"),
        caseOf<s::SStrengthenCD>(3, "code time"),
        caseOf<c::CEmbed>(8, "equid gemid"),
        caseOf<s::SEmbed>(5, "code equid"),
        caseOf<c::CUnembed>(8, "equid gemid"),
        caseOf<s::SUnembed>(1, "code"),
        caseOf<c::CForge>(2, "ids"),
        caseOf<s::SForge>(3, "code ids"),
        caseOf<c::CShop>(4, "id"),
        caseOf<s::SShop>(1, "code"),
        caseOf<c::CBags>(3, "type line tab"),
        caseOf<s::SBags>(4, "code tab bags"),
        caseOf<c::COversellItem>(3, "tab ids"),
        caseOf<s::SOversellItem>(1, "code"),
        // Magic orbs, lucky star, sign-in, gift, atlas, avatar, client store, hero souls
        caseOf<vo::magicOrbsStateVO>(2, "level state"),
        caseOf<vo::LuckRank>(10, "name values sum"),
        caseOf<vo::RebateRank>(10, "name reward_id reward_num"),
        caseOf<vo::SignState>(2, "day state"),
        caseOf<vo::OffsetState>(2, "day state"),
        caseOf<vo::Pictorial>(4, "id"),
        caseOf<vo::heroSoulList>(7, "pos id type rare"),
        caseOf<c::CGetMagicOrbs>(1, "level"),
        caseOf<s::SGetMagicOrbs>(10, "code level id type"),
        caseOf<c::CMagicOrbsState>(0, ""),
        caseOf<s::SMagicOrbsState>(2, "magicOrbs"),
        caseOf<c::CJewelry>(6, "id ids"),
        caseOf<s::SJewelry>(9, "code level exp"),
        caseOf<s::SJewelryequ>(9, "code level exp"),
        caseOf<s::SOversellMagicOrbs>(1, "code"),
        caseOf<c::CLuck_start>(0, ""),
        caseOf<s::SLuck_start>(6, "code diamond pos"),
        caseOf<c::CLuck_rebate>(0, ""),
        caseOf<s::SLuck_rebate>(2, "recent"),
        caseOf<c::CLuck_rank>(1, "type"),
        caseOf<s::SLuck_rank>(2, "recent"),
        caseOf<c::CLuckInitInfo>(0, ""),
        caseOf<s::SLuckInitInfo>(9, "id luck values"),
        caseOf<s::SSend_sign>(1, "code"),
        caseOf<c::CSign>(0, ""),
        caseOf<s::SSign>(6, "code type days1 days2 days"),
        caseOf<s::SOffset_sign>(5, "code days1 days2 days"),
        caseOf<c::CGet_sign>(1, "day"),
        caseOf<s::SGet_sign>(2, "code state"),
        caseOf<s::STollgateNotice>(1, "id"),
        caseOf<c::CGet_tollgatePrize>(0, ""),
        caseOf<s::SGet_tollgatePrize>(3, "code id type"),
        caseOf<c::CPictorialial>(0, ""),
        caseOf<s::SPictorialial>(2, "herose"),
        caseOf<c::CRolePictrue>(1, "id"),
        caseOf<s::SRolePictrue>(1, "code"),
        caseOf<c::CClientInfoStore>(4, "type key value"),
        caseOf<s::SClientInfoStore>(3, "code custom"),
        caseOf<c::CHerosoul>(1, "type"),
        caseOf<s::SHerosoul>(12, "code time coin_time lefttimes herosoul"),
        caseOf<c::CGetherosoul>(1, "type"),
        caseOf<s::SGetherosoul>(11, "code time num pos id"),
        // Heroes, line-up, tavern
        caseOf<vo::HeroVO>(76, heroFields),
        caseOf<vo::HeroPosition>(5, "id position"),
        caseOf<vo::TavernHeroVo>(9, "id type lock quality ravity star"),
        caseOf<vo::GateHero>(5, "id state"),
        caseOf<c::CEmbattle>(2, "heroes"),
        caseOf<s::SEmbattle>(1, "status"),
        caseOf<s::SGet_all_hero>(2, "heroes"),
        caseOf<c::CPurge>(4, "heroid"),
        caseOf<s::SPurge>(1, "code"),
        caseOf<s::SDeletehero>(2, "heroes"),
        caseOf<s::SHerolock>(1, "code"),
        caseOf<c::CSearchhero>(1, "type"),
        caseOf<s::SSearchhero>(7, "code cd heroes"),
        caseOf<c::CBuyhero>(4, "id"),
        caseOf<s::SBuyhero>(1, "code"),
        caseOf<c::CGivehero>(4, "id"),
        caseOf<s::SGivehero>(1, "code"),
        caseOf<s::SNewhero>(76, heroFields),
        caseOf<s::SAbsorb>(10, "code heroid level exp"),
        caseOf<c::CHeroTab>(0, ""),
        caseOf<s::SHeroTab>(2, "code num"),
        caseOf<c::CHeroDismissal>(4, "id"),
        caseOf<s::SHeroDismissal>(1, "code"),
        caseOf<c::CHeroPotion>(8, "id mats"),
        caseOf<s::SHeroPotion>(6, "code level exp"),
        caseOf<c::CHeroStar>(4, "heroid"),
        caseOf<s::SHeroStar>(1, "code"),
        caseOf<c::CIsHeroBuy>(0, ""),
        caseOf<s::SIsHeroBuy>(3, "code heroes"),
        caseOf<c::CHeroBuy>(4, "id"),
        caseOf<s::SHeroBuy>(1, "state"),
    };
}

}  // namespace catalogue1
