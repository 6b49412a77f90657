/*
 * Adds the second part of the server classes to the table that addCatalogue1() has begun. The
 * include makes a class known to the compiler, but the add line is what makes its number
 * decodable, so a class with an include and no line would still be missing from the table. The
 * lines are grouped by feature and not sorted by number. Lookups go through AddCmd, whose callers
 * see one table and need not know which part holds a class. A number used in either part must not
 * appear again in the other, or building the table throws.
 */
#include "client/com/net/CommandTable.h"
#include "client/game/net/data/s/SActivateKey.h"
#include "client/game/net/data/s/SArena_Fightbonus.h"
#include "client/game/net/data/s/SArena_RivalFightInfo.h"
#include "client/game/net/data/s/SArena_RivalHero.h"
#include "client/game/net/data/s/SArena_bonus.h"
#include "client/game/net/data/s/SArena_buy.h"
#include "client/game/net/data/s/SArena_chance.h"
#include "client/game/net/data/s/SArena_init.h"
#include "client/game/net/data/s/SArena_rank.h"
#include "client/game/net/data/s/SArena_refresh.h"
#include "client/game/net/data/s/SArena_report.h"
#include "client/game/net/data/s/SArena_result.h"
#include "client/game/net/data/s/SArena_rivalInfo.h"
#include "client/game/net/data/s/SAttain_condition.h"
#include "client/game/net/data/s/SAttain_get.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/data/s/SAttaintoday.h"
#include "client/game/net/data/s/SAttaintoday_send.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SBuyFest.h"
#include "client/game/net/data/s/SBuy_tired.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SColiseumBuy.h"
#include "client/game/net/data/s/SColiseumChance.h"
#include "client/game/net/data/s/SColiseumPoses.h"
#include "client/game/net/data/s/SColiseumPrizeSend.h"
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumRegister.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/net/data/s/SColiseumSend.h"
#include "client/game/net/data/s/SCombat_box.h"
#include "client/game/net/data/s/SCreate_name.h"
#include "client/game/net/data/s/SDeleteMail.h"
#include "client/game/net/data/s/SDiamondFest.h"
#include "client/game/net/data/s/SDiamondshop.h"
#include "client/game/net/data/s/SDuzGuideData.h"
#include "client/game/net/data/s/SFb.h"
#include "client/game/net/data/s/SFbBuy.h"
#include "client/game/net/data/s/SFbNightmare.h"
#include "client/game/net/data/s/SFbNightmareInfo.h"
#include "client/game/net/data/s/SFeedback.h"
#include "client/game/net/data/s/SFirstPayPrize.h"
#include "client/game/net/data/s/SFirstPayStart.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "client/game/net/data/s/SGetMailItems.h"
#include "client/game/net/data/s/SGetTask.h"
#include "client/game/net/data/s/SGetVerifyCode.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_game_data.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SGet_game_honor.h"
#include "client/game/net/data/s/SGet_game_horn.h"
#include "client/game/net/data/s/SGet_game_luck.h"
#include "client/game/net/data/s/SGet_tired.h"
#include "client/game/net/data/s/SGrade.h"
#include "client/game/net/data/s/SGradeGetPrize.h"
#include "client/game/net/data/s/SInitTask.h"
#include "client/game/net/data/s/SInviteGetPrize.h"
#include "client/game/net/data/s/SInviteVerify.h"
#include "client/game/net/data/s/SLoginGetPrize.h"
#include "client/game/net/data/s/SMailList.h"
#include "client/game/net/data/s/SMailNotice.h"
#include "client/game/net/data/s/SMatchUser.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/net/data/s/SNewNotice.h"
#include "client/game/net/data/s/SNotice.h"
#include "client/game/net/data/s/SOpenTask.h"
#include "client/game/net/data/s/SPayDouble.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "client/game/net/data/s/SPlatformShare.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRankHero.h"
#include "client/game/net/data/s/SRankList.h"
#include "client/game/net/data/s/SRank_box.h"
#include "client/game/net/data/s/SResetPassword.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "client/game/net/data/s/SSendDuzData.h"
#include "client/game/net/data/s/SSendGuideData.h"
#include "client/game/net/data/s/SSendTask.h"
#include "client/game/net/data/s/SSetGrowth.h"
#include "client/game/net/data/s/SSetfunData.h"
#include "client/game/net/data/s/SStartFest.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/net/data/s/SUpdate.h"
#include "client/game/net/data/s/SUpdateTask.h"
#include "client/game/net/data/s/SVerifyGetPrize.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "client/game/net/data/s/SVideoRank.h"
#include "client/game/net/data/s/SVipInfo.h"
#include "client/game/net/data/s/SVipPrize.h"
#include "client/game/net/data/s/SVipSend.h"
#include "client/game/net/data/s/SWeixinShare.h"
#include "client/game/net/data/s/SWeixinSharePrize.h"

namespace game::net::data {

// Server classes of modules 10 and 11 (system, account, player values) and 22 to 36 (battle, arena,
// achievements, activities, mail, chat, rankings, videos, VIP, tasks).
void addCatalogue2(com::net::CommandTable& t) {
    // SUpdate, SMsgCode and SNewNotice have no request of the same name, so do not look for their
    // counterparts in RequestCatalogue.
    t.add<s::SUpdate>();
    t.add<s::SMsgCode>();
    t.add<s::SNewNotice>();
    t.add<s::SNotice>();
    t.add<s::SFeedback>();
    t.add<s::SDiamondshop>();
    t.add<s::SQOTALogin>();
    // The SGet_game_ classes carry a request-like name, yet RequestCatalogue has no CGet_game_
    // class; SGet_tired among them does have its twin, CGet_tired.
    t.add<s::SGet_game_data>();
    t.add<s::SGet_game_honor>();
    t.add<s::SGet_game_coin>();
    t.add<s::SGet_game_diamond>();
    t.add<s::SGet_tired>();
    t.add<s::SGet_game_luck>();
    t.add<s::SGet_game_horn>();
    t.add<s::SSetGrowth>();
    t.add<s::SDuzGuideData>();
    t.add<s::SSendGuideData>();
    t.add<s::SSetfunData>();
    t.add<s::SSendDuzData>();
    // The server side of CPingSocket; without this line the number of the message would have no
    // class to decode it.
    t.add<s::SPingSocket>();
    // The request twin, CBuy_tired, is 11027, which puts it in module 11 (11027 / 1000 = 11).
    t.add<s::SBuy_tired>();
    t.add<s::SMatchUser>();
    t.add<s::SRetrieveAllData>();
    t.add<s::SGetVerifyCode>();
    t.add<s::SResetPassword>();
    // From here the battle classes follow; the request CBattle is 22002, so its module is 22.
    t.add<s::SBattle>();
    // SFb and SFbBuy have no request twin, while the two nightmare classes and SSweep below do.
    t.add<s::SFb>();
    t.add<s::SFbBuy>();
    t.add<s::SFbNightmareInfo>();
    t.add<s::SFbNightmare>();
    t.add<s::SSweep>();
    t.add<s::SVideoRank>();
    t.add<s::SVideoInfo>();
    // The coliseum requests are in module 33 (CColiseumRegister is 33001), yet this group stands
    // before the arena, whose request CArena_RivalFightInfo is 23025. Place a new class by its
    // feature, not by its number.
    t.add<s::SColiseumRegister>();
    t.add<s::SColiseumBuy>();
    t.add<s::SColiseumReport>();
    t.add<s::SColiseumChance>();
    t.add<s::SColiseumRivalFightInfo>();
    t.add<s::SColiseumRivalHero>();
    t.add<s::SColiseumRankInfo>();
    // SColiseumSend and SColiseumPrizeSend are the two coliseum classes here without a request of
    // the same name.
    t.add<s::SColiseumSend>();
    t.add<s::SColiseumPrizeSend>();
    t.add<s::SColiseumPoses>();
    t.add<s::SGetColiseumPoses>();
    t.add<s::SRankList>();
    t.add<s::SRankHero>();
    t.add<s::SCreate_name>();
    // Of the SArena_ classes, SArena_RivalFightInfo is the one that has a twin in
    // RequestCatalogue.
    t.add<s::SArena_init>();
    t.add<s::SArena_buy>();
    t.add<s::SArena_report>();
    t.add<s::SArena_rivalInfo>();
    t.add<s::SArena_rank>();
    t.add<s::SArena_Fightbonus>();
    t.add<s::SArena_bonus>();
    t.add<s::SArena_refresh>();
    t.add<s::SArena_chance>();
    t.add<s::SArena_RivalFightInfo>();
    t.add<s::SRank_box>();
    t.add<s::SCombat_box>();
    t.add<s::SArena_result>();
    t.add<s::SArena_RivalHero>();
    // The achievement group; the requests CAttain_get (24004) and CAttain_init (24006) place it in
    // module 24. The other classes of the group have no request twin.
    t.add<s::SAttain_send>();
    t.add<s::SAttaintoday_send>();
    t.add<s::SAttaintoday>();
    t.add<s::SAttain_get>();
    t.add<s::SAttain_init>();
    t.add<s::SAttain_condition>();
    // The activity classes start here. Those with a request twin are SFirstPayStart,
    // SFirstPayPrize, SActivateKey and SPayDouble; the last two stand at the end of the group, and
    // CActivateKey is 25044.
    t.add<s::SStartFest>();
    t.add<s::SDiamondFest>();
    t.add<s::SBuyFest>();
    t.add<s::SWeixinShare>();
    t.add<s::SWeixinSharePrize>();
    t.add<s::SFirstPayStart>();
    t.add<s::SFirstPayPrize>();
    t.add<s::SInviteGetPrize>();
    t.add<s::SGrade>();
    t.add<s::SGradeGetPrize>();
    t.add<s::SLoginGetPrize>();
    t.add<s::SInviteVerify>();
    t.add<s::SVerifyGetPrize>();
    t.add<s::SActivateKey>();
    t.add<s::SPayDouble>();
    // SMailNotice has no request twin, unlike the three mail classes after it.
    t.add<s::SMailNotice>();
    t.add<s::SMailList>();
    t.add<s::SGetMailItems>();
    t.add<s::SDeleteMail>();
    // SChatSend pairs with CChatSend, request 27010, whereas SChat has no request of that name.
    // They are separate classes and each needs its own line.
    t.add<s::SChatSend>();
    t.add<s::SChat>();
    t.add<s::SVipSend>();
    t.add<s::SVipInfo>();
    t.add<s::SVipPrize>();
    // In the task group, SGetTask and SInitTask have request twins; SSendTask, SOpenTask and
    // SUpdateTask do not.
    t.add<s::SSendTask>();
    t.add<s::SOpenTask>();
    t.add<s::SUpdateTask>();
    t.add<s::SGetTask>();
    t.add<s::SInitTask>();
    // SPlatformShare also has a request twin, CPlatformShare, which likewise closes its own table.
    t.add<s::SPlatformShare>();
}

}  // namespace game::net::data
