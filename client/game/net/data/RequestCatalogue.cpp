/*
 * Maps request numbers to request classes so that a frame sent by the client can be turned back
 * into an object. The table is separate from the one in AddCmd, so a request and a server message
 * cannot collide here even if they share a number. cmdData() builds the table on first use and
 * create() goes through it, so callers need no setup call. A request that the client can send but
 * that has no line in build() is unknown to readers of this table, while sending it does not
 * depend on this file's table.
 */
#include "client/game/net/data/RequestCatalogue.h"

#include "client/game/net/data/c/CActivateKey.h"
#include "client/game/net/data/c/CAllgoods.h"
#include "client/game/net/data/c/CArena_RivalFightInfo.h"
#include "client/game/net/data/c/CAttain_get.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/c/CBags.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CBuy_tired.h"
#include "client/game/net/data/c/CBuyhero.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CClientInfoStore.h"
#include "client/game/net/data/c/CColiseumBuy.h"
#include "client/game/net/data/c/CColiseumChance.h"
#include "client/game/net/data/c/CColiseumPoses.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/net/data/c/CColiseumRegister.h"
#include "client/game/net/data/c/CColiseumReport.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/c/CColiseumRivalHero.h"
#include "client/game/net/data/c/CDeleteMail.h"
#include "client/game/net/data/c/CDiamondshop.h"
#include "client/game/net/data/c/CEmbattle.h"
#include "client/game/net/data/c/CEmbed.h"
#include "client/game/net/data/c/CFbNightmare.h"
#include "client/game/net/data/c/CFbNightmareInfo.h"
#include "client/game/net/data/c/CFeedback.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CFirstPayStart.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/net/data/c/CGetColiseumPoses.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CGetMailItems.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/c/CGet_tollgatePrize.h"
#include "client/game/net/data/c/CGetherosoul.h"
#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CHeroBuy.h"
#include "client/game/net/data/c/CHeroDismissal.h"
#include "client/game/net/data/c/CHeroPotion.h"
#include "client/game/net/data/c/CHeroStar.h"
#include "client/game/net/data/c/CHeroTab.h"
#include "client/game/net/data/c/CHerosoul.h"
#include "client/game/net/data/c/CInitTask.h"
#include "client/game/net/data/c/CIsHeroBuy.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CLuckInitInfo.h"
#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/c/CLuck_start.h"
#include "client/game/net/data/c/CMagicOrbsState.h"
#include "client/game/net/data/c/CMailList.h"
#include "client/game/net/data/c/CNotice.h"
#include "client/game/net/data/c/COversellItem.h"
#include "client/game/net/data/c/CPayDouble.h"
#include "client/game/net/data/c/CPictorialial.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CPlatformShare.h"
#include "client/game/net/data/c/CPurge.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/c/CRolePictrue.h"
#include "client/game/net/data/c/CSearchhero.h"
#include "client/game/net/data/c/CSetEquip.h"
#include "client/game/net/data/c/CSetGrowth.h"
#include "client/game/net/data/c/CSetfunData.h"
#include "client/game/net/data/c/CShop.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/c/CStrengthen.h"
#include "client/game/net/data/c/CStrengthenCD.h"
#include "client/game/net/data/c/CSweep.h"
#include "client/game/net/data/c/CUnembed.h"
#include "client/game/net/data/c/CVideoInfo.h"
#include "client/game/net/data/c/CVideoRank.h"
#include "client/game/net/data/c/CVipInfo.h"
#include "client/game/net/data/c/CVipPrize.h"

namespace game::net::data {

namespace {
// Builds the whole table in one local object. Each class brings its own number as a template
// argument of its Message base, as in Message<CAllgoods, 13001>, so changing a number in a header
// changes the key here without an edit.
com::net::CommandTable build() {
    com::net::CommandTable t;
    t.add<c::CNotice>();
    // CFeedback has the same field layout as CChatSend further down; the number, not the layout,
    // tells the two apart, so both need a line.
    t.add<c::CFeedback>();
    t.add<c::CDiamondshop>();
    t.add<c::CQOTALogin>();
    t.add<c::CGet_tired>();
    t.add<c::CSetGrowth>();
    t.add<c::CSetfunData>();
    t.add<c::CPingSocket>();
    t.add<c::CBuy_tired>();
    t.add<c::CRetrieveAllData>();
    // Module 13 starts here with 13001, so create(13001) makes a CAllgoods.
    t.add<c::CAllgoods>();
    t.add<c::CSetEquip>();
    t.add<c::CStrengthen>();
    t.add<c::CStrengthenCD>();
    t.add<c::CEmbed>();
    t.add<c::CUnembed>();
    t.add<c::CForge>();
    t.add<c::CShop>();
    t.add<c::CGetMagicOrbs>();
    t.add<c::CMagicOrbsState>();
    t.add<c::CJewelry>();
    t.add<c::CBags>();
    t.add<c::COversellItem>();
    t.add<c::CLuck_start>();
    t.add<c::CLuck_rebate>();
    t.add<c::CLuck_rank>();
    t.add<c::CLuckInitInfo>();
    t.add<c::CSign>();
    t.add<c::CGet_sign>();
    t.add<c::CGet_tollgatePrize>();
    t.add<c::CPictorialial>();
    t.add<c::CRolePictrue>();
    // One class serves three actions: 13066 is a save, read or delete according to its type field,
    // so the table needs a single entry.
    t.add<c::CClientInfoStore>();
    t.add<c::CHerosoul>();
    t.add<c::CGetherosoul>();
    // The hero requests begin here; CBuyhero below, for example, is found under 14022.
    t.add<c::CEmbattle>();
    t.add<c::CPurge>();
    t.add<c::CSearchhero>();
    t.add<c::CBuyhero>();
    t.add<c::CGivehero>();
    t.add<c::CHeroTab>();
    t.add<c::CHeroDismissal>();
    t.add<c::CHeroPotion>();
    t.add<c::CHeroStar>();
    t.add<c::CIsHeroBuy>();
    t.add<c::CHeroBuy>();
    // CBattle, 22002, also covers several kinds of fight through its type field: 1 is the main
    // line and 3 the arena.
    t.add<c::CBattle>();
    t.add<c::CFbNightmareInfo>();
    t.add<c::CFbNightmare>();
    t.add<c::CSweep>();
    // Kept registered although the old arena loader alone builds it, so that a frame with 23025
    // can still be read.
    t.add<c::CArena_RivalFightInfo>();
    t.add<c::CAttain_get>();
    t.add<c::CAttain_init>();
    t.add<c::CFirstPayStart>();
    t.add<c::CFirstPayPrize>();
    // Looked up as 25044; its one field is a string, the gift code.
    t.add<c::CActivateKey>();
    t.add<c::CPayDouble>();
    t.add<c::CMailList>();
    t.add<c::CGetMailItems>();
    t.add<c::CDeleteMail>();
    t.add<c::CChatSend>();
    t.add<c::CRankList>();
    // The coliseum requests have numbers in module 33, from 33001 here to 33050 for
    // CColiseumPoses. Their place between rankings and videos follows the feature, not the number.
    t.add<c::CColiseumRegister>();
    t.add<c::CColiseumBuy>();
    t.add<c::CColiseumReport>();
    t.add<c::CColiseumChance>();
    t.add<c::CColiseumRivalFightInfo>();
    t.add<c::CColiseumRivalHero>();
    t.add<c::CColiseumRankInfo>();
    // This request takes its fields from a template in the s namespace, so a change to
    // ColiseumPosesFields changes how the request is read as well.
    t.add<c::CColiseumPoses>();
    t.add<c::CGetColiseumPoses>();
    t.add<c::CVideoRank>();
    t.add<c::CVideoInfo>();
    t.add<c::CVipInfo>();
    t.add<c::CVipPrize>();
    t.add<c::CGetTask>();
    t.add<c::CInitTask>();
    // A new request goes in this list with its include above; its number must differ from those of
    // all the other lines.
    t.add<c::CPlatformShare>();
    return t;
}
}  // namespace

const com::net::CommandTable& RequestCatalogue::cmdData() {
    // A function-local static is built on the first call, and the language makes that safe when
    // threads race for it. If build() throws, nothing is stored and the next call tries again. The
    // returned reference stays valid until the program shuts down.
    static const com::net::CommandTable table = build();
    return table;
}

// Shares the table with cmdData(), so the first call here may also pay for building it.
engine::Ptr<com::net::DataBase> RequestCatalogue::create(int cmd) {
    return cmdData().create(cmd);
}

}  // namespace game::net::data
