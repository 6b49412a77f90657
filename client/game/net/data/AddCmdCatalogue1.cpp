/*
 * Fills the first part of the table with which AddCmd turns a command number into a message
 * object. build() in AddCmd.cpp calls addCatalogue1() and then addCatalogue2() on the same table,
 * so a number must be unique across both parts. Each line passes a class and no number, so the
 * number has to come from the class itself. A server class left out of both parts has no entry,
 * and AddCmd::create() gives nullptr for its number.
 */
#include "client/com/net/CommandTable.h"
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

namespace game::net::data {

// Server classes of module 13 (items, orbs, lucky star, sign-in, gift, atlas, avatar, client store,
// hero souls) and module 14 (heroes, line-up, tavern).
void addCatalogue1(com::net::CommandTable& t) {
    // The thousands of a command number are its module: the request CAllgoods is 13001, and 13001
    // / 1000 = 13.
    t.add<s::SAllgoods>();
    t.add<s::SSetEquip>();
    t.add<s::SStrengthen>();
    t.add<s::SStrengthenCD>();
    t.add<s::SEmbed>();
    t.add<s::SUnembed>();
    t.add<s::SForge>();
    t.add<s::SShop>();
    t.add<s::SGetMagicOrbs>();
    t.add<s::SMagicOrbsState>();
    t.add<s::SJewelry>();
    // Unlike SJewelry above, this class has no request of the same name in RequestCatalogue; the
    // two tables are not mirror images.
    t.add<s::SJewelryequ>();
    t.add<s::SBags>();
    t.add<s::SOversellItem>();
    t.add<s::SDelGoods>();
    t.add<s::SOversellMagicOrbs>();
    t.add<s::SLuck_start>();
    t.add<s::SLuck_rebate>();
    t.add<s::SLuck_rank>();
    t.add<s::SLuckInitInfo>();
    // SSend_sign and SOffset_sign have no request twin, while SSign and SGet_sign do.
    t.add<s::SSend_sign>();
    t.add<s::SSign>();
    t.add<s::SOffset_sign>();
    t.add<s::SGet_sign>();
    t.add<s::STollgateNotice>();
    t.add<s::SGet_tollgatePrize>();
    t.add<s::SPictorialial>();
    t.add<s::SRolePictrue>();
    t.add<s::SClientInfoStore>();
    t.add<s::SHerosoul>();
    t.add<s::SGetherosoul>();
    // The hero classes start here; their requests divide the same way, as CBuyhero with 14022 /
    // 1000 = 14.
    t.add<s::SEmbattle>();
    t.add<s::SGet_all_hero>();
    t.add<s::SPurge>();
    t.add<s::SDeletehero>();
    t.add<s::SHerolock>();
    t.add<s::SSearchhero>();
    t.add<s::SBuyhero>();
    t.add<s::SGivehero>();
    // SNewhero and SAbsorb must be registered to be decoded, although no request class shares
    // their names.
    t.add<s::SNewhero>();
    t.add<s::SAbsorb>();
    t.add<s::SHeroTab>();
    t.add<s::SHeroDismissal>();
    t.add<s::SHeroPotion>();
    t.add<s::SHeroStar>();
    t.add<s::SIsHeroBuy>();
    // A new class in this part needs its include above and one line here; a second line for the
    // same class would offer its number twice.
    t.add<s::SHeroBuy>();
}

}  // namespace game::net::data
