/*
 * Builds, by hand, the expected shape of a large set of network message classes and value objects,
 * and joins it to the list from catalogue1 so that a caller can walk both in one loop. An entry
 * ties a C++ type, given as the template argument of caseOf, to a byte count and one
 * space-separated string of names. Nothing is checked here: the functions only return vectors of
 * ClassCase, and judging the classes against them is left to whoever calls. No state is shared, so
 * the functions can be called in any order and as often as needed, with a fresh list each time.
 */
#pragma once
// The classes of modules 10, 11 and 22 to 36 with the empty-payload length and the field names in
// wire order that the message tables give for each. Aliased value objects are the classes they name.
#include "client/game/net/data/c/CActivateKey.h"
#include "client/game/net/data/c/CArena_RivalFightInfo.h"
#include "client/game/net/data/c/CAttain_get.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CBuy_tired.h"
#include "client/game/net/data/c/CChatSend.h"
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
#include "client/game/net/data/c/CFbNightmare.h"
#include "client/game/net/data/c/CFbNightmareInfo.h"
#include "client/game/net/data/c/CFeedback.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CFirstPayStart.h"
#include "client/game/net/data/c/CGetColiseumPoses.h"
#include "client/game/net/data/c/CGetMailItems.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/c/CInitTask.h"
#include "client/game/net/data/c/CMailList.h"
#include "client/game/net/data/c/CNotice.h"
#include "client/game/net/data/c/CPayDouble.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CPlatformShare.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/c/CSetGrowth.h"
#include "client/game/net/data/c/CSetfunData.h"
#include "client/game/net/data/c/CSweep.h"
#include "client/game/net/data/c/CVideoInfo.h"
#include "client/game/net/data/c/CVideoRank.h"
#include "client/game/net/data/c/CVipInfo.h"
#include "client/game/net/data/c/CVipPrize.h"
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
#include "client/game/net/data/vo/ActiveTarget.h"
#include "client/game/net/data/vo/AttainInfo.h"
#include "client/game/net/data/vo/BattleTarget.h"
#include "client/game/net/data/vo/BattleVo.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"
#include "client/game/net/data/vo/ColiseumReportList.h"
#include "client/game/net/data/vo/ColiseumRivalHeroVO.h"
#include "client/game/net/data/vo/ColiseumRivalMessage.h"
#include "client/game/net/data/vo/EquipVOS.h"
#include "client/game/net/data/vo/FestIds.h"
#include "client/game/net/data/vo/FestItem.h"
#include "client/game/net/data/vo/FestValues.h"
#include "client/game/net/data/vo/GoodsVOS.h"
#include "client/game/net/data/vo/MagicBallVOS.h"
#include "client/game/net/data/vo/NightmareInfo.h"
#include "client/game/net/data/vo/RankInfo.h"
#include "client/game/net/data/vo/RankList.h"
#include "client/game/net/data/vo/RefreshTarget.h"
#include "client/game/net/data/vo/ReportList.h"
#include "client/game/net/data/vo/RivalHeroVO.h"
#include "client/game/net/data/vo/RivalInfo.h"
#include "client/game/net/data/vo/RivalMessage.h"
#include "client/game/net/data/vo/TaskInfo.h"
#include "client/game/net/data/vo/TaskPlan.h"
#include "client/game/net/data/vo/TaskVal.h"
#include "client/game/net/data/vo/UpgradeVo.h"
#include "client/game/net/data/vo/battleHeroesVo.h"
#include "client/game/net/data/vo/coliseumPosesVO.h"
#include "client/game/net/data/vo/duzData.h"
#include "client/game/net/data/vo/getColiseumPosesVO.h"
#include "client/game/net/data/vo/mailItems.h"
#include "client/game/net/data/vo/newMail.h"
#include "client/game/net/data/vo/noticeVO.h"
#include "client/game/net/data/vo/rankHeroInfo.h"
#include "client/game/net/data/vo/sweepResultVOS.h"
#include "client/game/net/data/vo/videoBattleTarget.h"
#include "client/game/net/data/vo/videoDataInfo.h"
#include "client/game/net/data/vo/videoHeroes.h"
#include "client/game/net/data/vo/videoHeroesVo.h"
#include "client/game/net/data/vo/videoRankList.h"
#include "client/game/net/data/vo/videoUpgradeVo.h"
#include "client/game/net/data/vo/videoVo.h"
#include "client/net/Catalogue1Cases.h"

namespace catalogue2 {

namespace c = game::net::data::c;
namespace s = game::net::data::s;
namespace vo = game::net::data::vo;
using catalogue1::caseOf;
using catalogue1::ClassCase;

// Returns this namespace's share of the cases by value, so a caller may change or move from the
// result without touching later calls. The function is inline because it is defined in a header,
// which lets several test sources include it without clashing definitions at link time. It has the
// same name as the function in catalogue1; only caseOf and ClassCase are brought in by
// using-declarations, so a plain allCases() inside this namespace means this one. To add a class,
// include its header above and put an entry in the matching group; a class entered twice simply
// yields two cases, as nothing here removes duplicates.
inline std::vector<ClassCase> allCases() {
    // The number and the names in an entry must change together when a message changes. An empty
    // string goes with length 0, but an empty payload is often not zero bytes long: CActivateKey
    // has one field and still takes 2. The task entries show how lengths grow with the names:
    // SOpenTask has id and 4, SUpdateTask has id num and 6, TaskInfo has id num state and 7. A
    // name does not fix a width, though: id alone is 4 in CGetTask, 2 in CFbNightmare and 1 in
    // CPlatformShare, so take the length from the message's own table and not from a similar
    // entry. Where a string runs over two literals, as in SGet_game_data and videoHeroes, the
    // compiler joins them with nothing between, so the space that ends the first literal is
    // needed: without it lucknum and horn would become the single name lucknumhorn.
    return {
        // System and account
        caseOf<s::SUpdate>(4, "versions url"),
        caseOf<s::SMsgCode>(5, "type code"),
        caseOf<s::SNewNotice>(0, ""),
        caseOf<c::CNotice>(0, ""),
        caseOf<s::SNotice>(2, "notice"),
        caseOf<vo::noticeVO>(6, "id msg"),
        caseOf<c::CFeedback>(3, "type content"),
        caseOf<s::SFeedback>(1, "code"),
        caseOf<c::CDiamondshop>(10, "platform receipt rand signature"),
        caseOf<s::SDiamondshop>(1, "code"),
        caseOf<c::CQOTALogin>(15, "type rand sid platform account password signature"),
        caseOf<s::SQOTALogin>(6, "status progress id"),
        caseOf<s::SGet_game_data>(
            43,
            "diamond coin tollgateid tired bagequ bagprop bagmat arenaname picture lucknum "
            "horn chattime tollgateprize verify level herotab viplev firstpay"),
        caseOf<s::SGet_game_honor>(4, "honor"),
        caseOf<s::SGet_game_coin>(4, "coin"),
        caseOf<s::SGet_game_diamond>(4, "diamond"),
        caseOf<c::CGet_tired>(0, ""),
        caseOf<s::SGet_tired>(10, "tired num time"),
        caseOf<s::SGet_game_luck>(4, "luck"),
        caseOf<s::SGet_game_horn>(4, "horn"),
        caseOf<c::CSetGrowth>(1, "growth"),
        caseOf<s::SSetGrowth>(1, "code"),
        caseOf<s::SDuzGuideData>(1, "code"),
        caseOf<s::SSendGuideData>(2, "value value1"),
        caseOf<c::CSetfunData>(2, "id value"),
        caseOf<s::SSetfunData>(1, "code"),
        caseOf<s::SSendDuzData>(2, "list"),
        caseOf<vo::duzData>(2, "id value"),
        caseOf<c::CPingSocket>(0, ""),
        caseOf<s::SPingSocket>(0, ""),
        caseOf<c::CBuy_tired>(0, ""),
        caseOf<s::SBuy_tired>(7, "code tired num"),
        caseOf<s::SMatchUser>(1, "code"),
        caseOf<c::CRetrieveAllData>(0, ""),
        caseOf<s::SRetrieveAllData>(1, "code"),
        caseOf<s::SGetVerifyCode>(1, "code"),
        caseOf<s::SResetPassword>(1, "code"),
        // Battle, dungeons, nightmare, sweep
        caseOf<vo::battleHeroesVo>(9, "pos hp power"),
        caseOf<vo::BattleTarget>(8, "id hp state buffid"),
        caseOf<vo::BattleVo>(10, "bout sponsor buffid targets skill"),
        caseOf<vo::UpgradeVo>(9, "id level exp"),
        caseOf<vo::NightmareInfo>(3, "id star"),
        caseOf<vo::sweepResultVOS>(8, "nth sweepResult sweepResultExtra"),
        caseOf<c::CBattle>(4, "type currentCheckPoint pos"),
        caseOf<s::SBattle>(
            18, "tried currentCheckPoint success star battleHeroes battleCommands upgrade equip props"),
        caseOf<s::SFb>(8, "gate num time num2"),
        caseOf<s::SFbBuy>(5, "code gate num num2"),
        caseOf<c::CFbNightmareInfo>(0, ""),
        caseOf<s::SFbNightmareInfo>(2, "nightmareInfo"),
        caseOf<c::CFbNightmare>(2, "id"),
        caseOf<s::SFbNightmare>(1, "code"),
        caseOf<c::CSweep>(4, "type gate num"),
        caseOf<s::SSweep>(7, "code tried sweepResult"),
        // Best-clear videos
        caseOf<vo::videoHeroes>(71,
                                "id type seat quality level exp hp attack defend puncture hit dodge crit "
                                "critPercentage anitCrit toughness seat1 seat2 seat3 seat4"),
        caseOf<vo::videoRankList>(7, "name power picture"),
        caseOf<vo::videoDataInfo>(7, "iswin videoHeroes videoCommands videoUpgrade"),
        caseOf<c::CVideoRank>(4, "tollgateid"),
        caseOf<s::SVideoRank>(2, "videoRankInfo"),
        caseOf<c::CVideoInfo>(8, "tollgateid id"),
        caseOf<s::SVideoInfo>(4, "heroes videoData"),
        // Arena and rankings
        caseOf<vo::ColiseumRankInfo>(19, "pos id rid name picture power"),
        caseOf<vo::ColiseumReportList>(15, "id name win combat pic"),
        caseOf<vo::ColiseumRivalHeroVO>(5, "type seat"),
        caseOf<vo::ColiseumRivalMessage>(16, "type level hp seat weapon"),
        caseOf<vo::coliseumPosesVO>(5, "id pos"),
        caseOf<vo::RankInfo>(19, "index attr id name picture custom"),
        caseOf<c::CColiseumRegister>(3, "name picture"),
        caseOf<s::SColiseumRegister>(1, "code"),
        caseOf<c::CColiseumBuy>(4, "id"),
        caseOf<s::SColiseumBuy>(1, "code"),
        caseOf<c::CColiseumReport>(0, ""),
        caseOf<s::SColiseumReport>(2, "lists"),
        caseOf<c::CColiseumChance>(0, ""),
        caseOf<s::SColiseumChance>(6, "code num wars"),
        caseOf<c::CColiseumRivalFightInfo>(9, "id type index"),
        caseOf<s::SColiseumRivalFightInfo>(7, "code id messege"),
        caseOf<c::CColiseumRivalHero>(4, "id"),
        caseOf<s::SColiseumRivalHero>(20, "name guild rank wins combat pic vip heroes"),
        caseOf<c::CColiseumRankInfo>(0, ""),
        caseOf<s::SColiseumRankInfo>(17, "rank exp level wars chance cd targets"),
        caseOf<s::SColiseumSend>(1, "type"),
        caseOf<s::SColiseumPrizeSend>(12, "diamond gold honor"),
        caseOf<c::CColiseumPoses>(2, "poses"),
        caseOf<s::SColiseumPoses>(1, "code"),
        caseOf<c::CGetColiseumPoses>(0, ""),
        caseOf<s::SGetColiseumPoses>(2, "poses"),
        caseOf<c::CRankList>(1, "type"),
        caseOf<s::SRankList>(8, "type num lev ranks"),
        caseOf<s::SRankHero>(2, "heroes"),
        // Old arena
        caseOf<vo::ReportList>(6, "id name"),
        caseOf<vo::RivalInfo>(8, "id name picture beat"),
        caseOf<vo::RankList>(14, "index id name exp fighting"),
        caseOf<vo::ActiveTarget>(8, "id name1 name2"),
        caseOf<s::SCreate_name>(1, "code"),
        caseOf<s::SArena_init>(13, "rank point honor level"),
        caseOf<s::SArena_buy>(1, "code"),
        caseOf<s::SArena_report>(2, "lists"),
        caseOf<s::SArena_rivalInfo>(10, "number cd chance team1 team2 targets"),
        caseOf<s::SArena_rank>(2, "lists"),
        caseOf<s::SArena_Fightbonus>(1, "code"),
        caseOf<s::SArena_bonus>(2, "active"),
        caseOf<s::SArena_refresh>(9, "code time team1 team2 targets"),
        caseOf<s::SArena_chance>(2, "code num"),
        caseOf<c::CArena_RivalFightInfo>(5, "id type"),
        caseOf<s::SArena_RivalFightInfo>(3, "code messege"),
        caseOf<s::SRank_box>(9, "code gold honor"),
        caseOf<s::SCombat_box>(11, "code gold honor point"),
        caseOf<s::SArena_result>(13, "gold add_exp lev exp"),
        caseOf<s::SArena_RivalHero>(2, "heroes"),
        // Achievements and activities
        caseOf<vo::AttainInfo>(9, "id num type"),
        caseOf<vo::FestIds>(1, "id"),
        caseOf<vo::FestItem>(5, "tid num"),
        caseOf<vo::FestValues>(7, "id val num state"),
        caseOf<s::SAttain_send>(4, "id"),
        caseOf<s::SAttaintoday_send>(8, "id num"),
        caseOf<s::SAttaintoday>(5, "id num"),
        caseOf<c::CAttain_get>(4, "id"),
        caseOf<s::SAttain_get>(4, "code id type"),
        caseOf<c::CAttain_init>(0, ""),
        caseOf<s::SAttain_init>(2, "ids"),
        caseOf<s::SAttain_condition>(4, "id"),
        caseOf<s::SStartFest>(2, "ids"),
        caseOf<s::SDiamondFest>(10, "code loadUrl ratingUrl ids"),
        caseOf<s::SBuyFest>(3, "code items"),
        caseOf<s::SWeixinShare>(6, "code id num"),
        caseOf<s::SWeixinSharePrize>(6, "code id num"),
        caseOf<c::CFirstPayStart>(0, ""),
        caseOf<s::SFirstPayStart>(1, "code"),
        caseOf<c::CFirstPayPrize>(0, ""),
        caseOf<s::SFirstPayPrize>(1, "code"),
        caseOf<s::SInviteGetPrize>(3, "code num state"),
        caseOf<s::SGrade>(1, "code"),
        caseOf<s::SGradeGetPrize>(1, "code"),
        caseOf<s::SLoginGetPrize>(3, "code num state"),
        caseOf<s::SInviteVerify>(1, "code"),
        caseOf<s::SVerifyGetPrize>(1, "code"),
        caseOf<c::CActivateKey>(2, "key"),
        caseOf<s::SActivateKey>(1, "code"),
        caseOf<c::CPayDouble>(0, ""),
        caseOf<s::SPayDouble>(2, "doubleids"),
        // Mail and chat
        caseOf<vo::mailItems>(12, "type num custom"),
        caseOf<vo::newMail>(14, "id from content time items"),
        caseOf<s::SMailNotice>(0, ""),
        caseOf<c::CMailList>(4, "maxId"),
        caseOf<s::SMailList>(2, "mail"),
        caseOf<c::CGetMailItems>(4, "id"),
        caseOf<s::SGetMailItems>(1, "code"),
        caseOf<c::CDeleteMail>(4, "id"),
        caseOf<s::SDeleteMail>(1, "code"),
        caseOf<c::CChatSend>(3, "type content"),
        caseOf<s::SChatSend>(1, "code"),
        caseOf<s::SChat>(10, "type id name content attr"),
        // VIP and tasks
        caseOf<s::SVipSend>(1, "code"),
        caseOf<c::CVipInfo>(0, ""),
        caseOf<s::SVipInfo>(15, "lev diamond free chattime prize fast tired coli_buy fb_buy"),
        caseOf<c::CVipPrize>(0, ""),
        caseOf<s::SVipPrize>(1, "code"),
        caseOf<vo::TaskPlan>(8, "type number"),
        caseOf<vo::TaskInfo>(7, "id num state"),
        caseOf<s::SSendTask>(4, "id"),
        caseOf<s::SOpenTask>(4, "id"),
        caseOf<s::SUpdateTask>(6, "id num"),
        caseOf<c::CGetTask>(4, "id"),
        caseOf<s::SGetTask>(1, "code"),
        caseOf<c::CInitTask>(0, ""),
        caseOf<s::SInitTask>(2, "ids"),
        caseOf<c::CPlatformShare>(1, "id"),
        caseOf<s::SPlatformShare>(1, "code"),
    };
}

// Every class of the catalogue: modules 10 to 36.
inline std::vector<ClassCase> wholeCatalogue() {
    // The qualified call is required here, since an unqualified one would pick this namespace's
    // own list, and the result would then hold that list twice and nothing from catalogue1. The
    // returned vector becomes the local that is extended below, so the catalogue1 cases keep their
    // order and come first.
    auto all = catalogue1::allCases();
    // The range is a temporary vector that the loop keeps alive until it ends, and nobody else can
    // see it, so its elements can be moved out instead of copied. The reference must stay
    // non-const, because std::move on a const element would quietly fall back to a copy. Within
    // the loop c is the current case and hides the namespace alias of the same letter as an
    // ordinary name. Appending to all while looping is fine because the loop walks the other
    // vector; growing the vector being walked could invalidate its iterators.
    for (auto& c : allCases()) all.push_back(std::move(c));
    // The local is returned by its plain name, which lets the compiler build it in place or move
    // it out; wrapping it in std::move would rule out the first. The order is the catalogue1 cases
    // and then those listed above, each group in its written order, so a position in the result
    // shifts whenever an entry is added before it. Identify a case by its class and not by its
    // index.
    return all;
}

}  // namespace catalogue2
