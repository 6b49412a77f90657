/*
 * Compares several lists of the same messages: the command table written out here, the registries
 * that create messages from a number, and the case tables of Catalogue2Cases.h. The command table
 * is the expected side: AddCmd must hold its server names, RequestCatalogue its request names, and
 * the case tables both. Each test builds its own maps and sets from the shared table, so neither
 * row order nor test order affects the expected values. Value objects are not in the command
 * table, so the last test checks them by class name alone. Adding or removing a message means
 * changing the table and the fixed totals in the tests together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "Catalogue2Cases.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/RequestCatalogue.h"

using game::net::data::AddCmd;
using game::net::data::RequestCatalogue;

namespace {

// One line of the command table: a request with its reply (same number), or a push (no request).
struct Command {
    // The thousands give the module: 13025 / 1000 is 13. The tests rely on this when they take cmd
    // >= 13000 to mean modules 13 to 36, which holds while the table has no row above module 36.
    int cmd;
    // A push is recognised by its first character being '\0', so this must point to a string, if
    // only an empty one, and may not be null.
    const char* request;  // "" for a push
    // Filled in every row. Beside a request it is the reply and must carry the same name after the
    // first letter; otherwise it is the push itself.
    const char* server;
};

// The command tables of modules 10 and 11 and of modules 13 to 36, as the message catalogue lists them.
const std::vector<Command>& commandTable() {
    // Built on the first call and then shared read-only by the tests. Names are compared letter
    // for letter with what the classes report, so a spelling such as SPictorialial or SRolePictrue
    // can only change together with its class. Numbers must be unique, but rows need not be
    // sorted: 13022 stands after 13030.
    static const std::vector<Command> table = {
        // Module 10
        {10000, "", "SUpdate"},
        {10001, "", "SMsgCode"},
        {10004, "", "SNewNotice"},
        {10005, "CNotice", "SNotice"},
        {10010, "CFeedback", "SFeedback"},
        {10011, "CDiamondshop", "SDiamondshop"},
        // Module 11
        {11000, "CQOTALogin", "SQOTALogin"},
        {11003, "", "SGet_game_data"},
        {11004, "", "SGet_game_honor"},
        {11005, "", "SGet_game_coin"},
        {11006, "", "SGet_game_diamond"},
        {11007, "CGet_tired", "SGet_tired"},
        {11008, "", "SGet_game_luck"},
        {11009, "", "SGet_game_horn"},
        {11010, "CSetGrowth", "SSetGrowth"},
        {11011, "", "SDuzGuideData"},
        {11013, "", "SSendGuideData"},
        {11014, "CSetfunData", "SSetfunData"},
        {11015, "", "SSendDuzData"},
        {11016, "CPingSocket", "SPingSocket"},
        {11027, "CBuy_tired", "SBuy_tired"},
        {11103, "", "SMatchUser"},
        {11104, "CRetrieveAllData", "SRetrieveAllData"},
        {11111, "", "SGetVerifyCode"},
        {11112, "", "SResetPassword"},
        // Module 13: items, equipment, gems, forge, shop, bags
        {13001, "CAllgoods", "SAllgoods"},
        {13003, "CSetEquip", "SSetEquip"},
        {13005, "CStrengthen", "SStrengthen"},
        {13006, "CStrengthenCD", "SStrengthenCD"},
        {13010, "CEmbed", "SEmbed"},
        {13011, "CUnembed", "SUnembed"},
        {13012, "CForge", "SForge"},
        {13021, "CShop", "SShop"},
        {13027, "CBags", "SBags"},
        {13028, "COversellItem", "SOversellItem"},
        {13030, "", "SDelGoods"},
        // Module 13: orbs, lucky star, sign-in, gift, atlas, avatar, client store, hero souls
        {13022, "CGetMagicOrbs", "SGetMagicOrbs"},
        {13024, "CMagicOrbsState", "SMagicOrbsState"},
        {13025, "CJewelry", "SJewelry"},
        {13040, "CLuck_start", "SLuck_start"},
        {13042, "CLuck_rebate", "SLuck_rebate"},
        {13044, "CLuck_rank", "SLuck_rank"},
        {13045, "CLuckInitInfo", "SLuckInitInfo"},
        {13052, "CSign", "SSign"},
        {13056, "CGet_sign", "SGet_sign"},
        {13059, "CGet_tollgatePrize", "SGet_tollgatePrize"},
        {13062, "CPictorialial", "SPictorialial"},
        {13064, "CRolePictrue", "SRolePictrue"},
        {13066, "CClientInfoStore", "SClientInfoStore"},
        {13067, "CHerosoul", "SHerosoul"},
        {13068, "CGetherosoul", "SGetherosoul"},
        {13026, "", "SJewelryequ"},
        {13032, "", "SOversellMagicOrbs"},
        {13051, "", "SSend_sign"},
        {13054, "", "SOffset_sign"},
        {13058, "", "STollgateNotice"},
        // Module 14
        {14001, "CEmbattle", "SEmbattle"},
        {14010, "CPurge", "SPurge"},
        {14020, "CSearchhero", "SSearchhero"},
        {14022, "CBuyhero", "SBuyhero"},
        {14023, "CGivehero", "SGivehero"},
        {14032, "CHeroTab", "SHeroTab"},
        {14034, "CHeroDismissal", "SHeroDismissal"},
        {14036, "CHeroPotion", "SHeroPotion"},
        {14037, "CHeroStar", "SHeroStar"},
        {14038, "CIsHeroBuy", "SIsHeroBuy"},
        {14039, "CHeroBuy", "SHeroBuy"},
        {14002, "", "SGet_all_hero"},
        {14015, "", "SDeletehero"},
        {14019, "", "SHerolock"},
        {14025, "", "SNewhero"},
        {14030, "", "SAbsorb"},
        // Module 22
        {22002, "CBattle", "SBattle"},
        {22020, "CFbNightmareInfo", "SFbNightmareInfo"},
        {22021, "CFbNightmare", "SFbNightmare"},
        {22030, "CSweep", "SSweep"},
        {22010, "", "SFb"},
        {22014, "", "SFbBuy"},
        // Module 23
        {23025, "CArena_RivalFightInfo", "SArena_RivalFightInfo"},
        {23001, "", "SCreate_name"},
        {23004, "", "SArena_init"},
        {23012, "", "SArena_buy"},
        {23014, "", "SArena_report"},
        {23015, "", "SArena_rivalInfo"},
        {23016, "", "SArena_rank"},
        {23017, "", "SArena_Fightbonus"},
        {23018, "", "SArena_bonus"},
        {23022, "", "SArena_refresh"},
        {23024, "", "SArena_chance"},
        {23028, "", "SRank_box"},
        {23029, "", "SCombat_box"},
        {23033, "", "SArena_result"},
        {23035, "", "SArena_RivalHero"},
        // Module 24
        {24004, "CAttain_get", "SAttain_get"},
        {24006, "CAttain_init", "SAttain_init"},
        {24001, "", "SAttain_send"},
        {24002, "", "SAttaintoday_send"},
        {24003, "", "SAttaintoday"},
        {24008, "", "SAttain_condition"},
        // Module 25
        {25032, "CFirstPayStart", "SFirstPayStart"},
        {25033, "CFirstPayPrize", "SFirstPayPrize"},
        {25044, "CActivateKey", "SActivateKey"},
        {25046, "CPayDouble", "SPayDouble"},
        {25001, "", "SStartFest"},
        {25002, "", "SDiamondFest"},
        {25004, "", "SBuyFest"},
        {25030, "", "SWeixinShare"},
        {25031, "", "SWeixinSharePrize"},
        {25034, "", "SInviteGetPrize"},
        {25035, "", "SGrade"},
        {25036, "", "SGradeGetPrize"},
        {25038, "", "SLoginGetPrize"},
        {25040, "", "SInviteVerify"},
        {25041, "", "SVerifyGetPrize"},
        // Module 26
        {26005, "CMailList", "SMailList"},
        {26010, "CGetMailItems", "SGetMailItems"},
        {26015, "CDeleteMail", "SDeleteMail"},
        {26001, "", "SMailNotice"},
        // Module 27
        {27010, "CChatSend", "SChatSend"},
        {27020, "", "SChat"},
        // Module 29
        {29010, "CRankList", "SRankList"},
        {29020, "", "SRankHero"},
        // Module 33
        {33001, "CColiseumRegister", "SColiseumRegister"},
        {33012, "CColiseumBuy", "SColiseumBuy"},
        {33014, "CColiseumReport", "SColiseumReport"},
        {33024, "CColiseumChance", "SColiseumChance"},
        {33025, "CColiseumRivalFightInfo", "SColiseumRivalFightInfo"},
        {33035, "CColiseumRivalHero", "SColiseumRivalHero"},
        {33037, "CColiseumRankInfo", "SColiseumRankInfo"},
        {33050, "CColiseumPoses", "SColiseumPoses"},
        {33051, "CGetColiseumPoses", "SGetColiseumPoses"},
        {33040, "", "SColiseumSend"},
        {33042, "", "SColiseumPrizeSend"},
        // Module 34
        {34010, "CVideoRank", "SVideoRank"},
        {34020, "CVideoInfo", "SVideoInfo"},
        // Module 35
        {35010, "CVipInfo", "SVipInfo"},
        {35020, "CVipPrize", "SVipPrize"},
        {35001, "", "SVipSend"},
        // Module 36
        {36004, "CGetTask", "SGetTask"},
        {36005, "CInitTask", "SInitTask"},
        {36006, "CPlatformShare", "SPlatformShare"},
        {36001, "", "SSendTask"},
        {36002, "", "SOpenTask"},
        {36003, "", "SUpdateTask"},
    };
    return table;
}

// Reduces a registry to number and name, so that one == against a map built from the table finds
// missing, extra and misnamed entries at once, and gtest can print both sides when they differ.
std::map<int, std::string> namesOf(const com::net::CommandTable& t) {
    std::map<int, std::string> out;
    for (const auto& [cmd, entry] : t.entries()) out.emplace(cmd, entry.name);
    return out;
}

// A value object's name as the catalogue gives it and the class that decodes it, which is its own
// also where it shares another's layout.
struct ValueName {
    const char* name;
    // A view and not a copy, so the text that typeName returns has to outlive the row.
    std::string_view decodedAs;
};
// Takes the class as a type and its name as a literal. The two are independent, which is what lets
// the last test notice when they disagree.
template <class T>
ValueName value(const char* name) {
    return {name, com::net::typeName<T>()};
}

}  // namespace

// Proves equality in both directions, then creates one object per entry to see that the factory
// behind a number builds the class the entry names.
TEST(CommandTable, RegistryHoldsEveryServerClassAndNothingElse) {
    std::map<int, std::string> expected;
    // emplace refuses a number that is already present, so a duplicate row fails here with its
    // number printed instead of silently losing its name.
    for (const Command& c : commandTable()) EXPECT_TRUE(expected.emplace(c.cmd, c.server).second) << c.cmd;
    // The map comparison below would still pass if a message vanished from both the table and the
    // registry; the fixed total would not. It is made up of 25 rows of modules 10 and 11 and 119
    // of modules 13 to 36.
    EXPECT_EQ(expected.size(), 144u);

    AddCmd::init();
    EXPECT_EQ(namesOf(AddCmd::cmdData()), expected);
    for (const auto& [cmd, entry] : AddCmd::cmdData().entries()) {
        // The entry's key and name are only what was registered. Asking a fresh object for its own
        // number and name catches a class registered under another one's number.
        auto m = entry.create();
        EXPECT_EQ(m->getCmd(), cmd) << entry.name;
        EXPECT_EQ(m->className(), entry.name);
    }
    // The lookup takes a whole command number, not a module number such as 11, and yields a
    // pointer to the entry.
    EXPECT_EQ(AddCmd::getClassByModule(11000)->name, "SQOTALogin");
    // No row has the number 12000, so this covers the lookup that finds nothing: a null pointer,
    // which callers have to check before use.
    EXPECT_EQ(AddCmd::getClassByModule(12000), nullptr);
}

// Checks the pairing twice: first within the table, then between the two registries, so that a
// request and its reply cannot drift apart in either place.
TEST(CommandTable, EveryRequestIsAnsweredUnderItsNumberByTheReplyOfItsName) {
    std::map<int, std::string> expected;
    int inModules13To36 = 0;
    for (const Command& c : commandTable()) {
        // Pushes have to be skipped before the name check further down, because c.request + 1 on
        // an empty string would point past its terminator.
        if (*c.request == '\0') continue;
        expected.emplace(c.cmd, c.request);
        // Counted apart from the total so that a request moved between the module groups is
        // noticed: 78 in all, less these 68, leaves 10 for modules 10 and 11.
        if (c.cmd >= 13000) ++inModules13To36;
        // Skips the leading C and puts an S in its place: "CSign" gives "Sign" and then "SSign",
        // the server name expected in row 13052.
        EXPECT_EQ(std::string(c.server), "S" + std::string(c.request + 1));
    }
    EXPECT_EQ(expected.size(), 78u);
    EXPECT_EQ(inModules13To36, 68);

    // Only rows with a request went into the expected map, so a push number that turned up in the
    // request registry would fail here as an extra entry.
    EXPECT_EQ(namesOf(RequestCatalogue::cmdData()), expected);
    for (const auto& [cmd, entry] : RequestCatalogue::cmdData().entries()) {
        EXPECT_EQ(entry.create()->getCmd(), cmd) << entry.name;
        const auto* reply = AddCmd::getClassByModule(cmd);
        // A fatal check, since reply is dereferenced on the next line. It leaves the whole test,
        // so later entries are not examined after a request without a reply.
        ASSERT_NE(reply, nullptr) << entry.name;
        // Drops the first letter on both sides, so CShop and SShop both become "Shop".
        EXPECT_EQ(reply->name.substr(1), entry.name.substr(1));
    }
}

// Compares the table with the test cases instead of the registries, so that a message without a
// case, or a case for a message outside the table, is reported.
TEST(CommandTable, PushesAndCaseTablesAgreeWithTheCommandTable) {
    int pushes13To36 = 0, servers13To36 = 0;
    for (const Command& c : commandTable()) {
        if (c.cmd < 13000) continue;
        // Every row has a server name, so counting rows counts server messages. The totals fit
        // together: 68 requests with replies and 51 pushes make 119.
        ++servers13To36;
        if (*c.request == '\0') ++pushes13To36;
    }
    EXPECT_EQ(servers13To36, 119);
    EXPECT_EQ(pushes13To36, 51);

    // The case tables hold each message of the command table once, under its number.
    std::map<int, std::set<std::string>> fromCases;
    for (const auto& c : catalogue2::wholeCatalogue()) {
        // Value objects travel inside other messages and have no row in the command table; the
        // last test looks them up by name instead.
        if (c.kind == catalogue1::Kind::value) continue;
        // A request and its reply share a number, hence a set per number and not a single name.
        // The insert fails when the same class has a second case under that number.
        EXPECT_TRUE(fromCases[c.cmd].insert(std::string(c.make()->className())).second) << c.cmd;
    }
    std::map<int, std::set<std::string>> fromTable;
    for (const Command& c : commandTable()) {
        // A row with a request ends up with two names, 13001 with {"CAllgoods", "SAllgoods"},
        // while a push such as 13030 keeps one, {"SDelGoods"}.
        fromTable[c.cmd].insert(c.server);
        if (*c.request) fromTable[c.cmd].insert(c.request);
    }
    // Comparing whole maps also catches a case filed under a wrong number, which the insert check
    // above would accept.
    EXPECT_EQ(fromCases, fromTable);
}

// Checks the list of names against the classes and then the case tables against the list. The
// second step runs one way only: a listed name that has no case is not reported.
TEST(CommandTable, EveryValueObjectNameHasItsLayout) {
    namespace vo = game::net::data::vo;
    const std::vector<ValueName> names = {
        // modules 10 and 11
        value<vo::noticeVO>("noticeVO"),
        value<vo::duzData>("duzData"),
        // module 13 and 14
        value<vo::EquipVO>("EquipVO"),
        value<vo::GoodsVO>("GoodsVO"),
        value<vo::MagicBallVO>("MagicBallVO"),
        value<vo::AotoEquipVO>("AotoEquipVO"),
        value<vo::DelGoodsVO>("DelGoodsVO"),
        value<vo::forgeIds>("forgeIds"),
        value<vo::forgeDoneIds>("forgeDoneIds"),
        value<vo::magicOrbsStateVO>("magicOrbsStateVO"),
        value<vo::LuckRank>("LuckRank"),
        value<vo::RebateRank>("RebateRank"),
        value<vo::SignState>("SignState"),
        value<vo::OffsetState>("OffsetState"),
        value<vo::Pictorial>("Pictorial"),
        value<vo::heroSoulList>("heroSoulList"),
        value<vo::HeroVO>("HeroVO"),
        value<vo::HeroPosition>("HeroPosition"),
        value<vo::TavernHeroVo>("TavernHeroVo"),
        value<vo::GateHero>("GateHero"),
        // module 22
        value<vo::battleHeroesVo>("battleHeroesVo"),
        value<vo::BattleVo>("BattleVo"),
        value<vo::BattleTarget>("BattleTarget"),
        value<vo::UpgradeVo>("UpgradeVo"),
        value<vo::EquipVOS>("EquipVOS"),
        value<vo::GoodsVOS>("GoodsVOS"),
        value<vo::MagicBallVOS>("MagicBallVOS"),
        value<vo::NightmareInfo>("NightmareInfo"),
        value<vo::sweepResultVOS>("sweepResultVOS"),
        // module 34
        value<vo::videoHeroes>("videoHeroes"),
        value<vo::videoHeroesVo>("videoHeroesVo"),
        value<vo::videoVo>("videoVo"),
        value<vo::videoBattleTarget>("videoBattleTarget"),
        value<vo::videoUpgradeVo>("videoUpgradeVo"),
        value<vo::videoRankList>("videoRankList"),
        value<vo::videoDataInfo>("videoDataInfo"),
        // modules 33 and 29
        value<vo::ColiseumRankInfo>("ColiseumRankInfo"),
        value<vo::ColiseumReportList>("ColiseumReportList"),
        value<vo::ColiseumRivalHeroVO>("ColiseumRivalHeroVO"),
        value<vo::ColiseumRivalMessage>("ColiseumRivalMessage"),
        value<vo::coliseumPosesVO>("coliseumPosesVO"),
        value<vo::getColiseumPosesVO>("getColiseumPosesVO"),
        value<vo::RankInfo>("RankInfo"),
        value<vo::rankHeroInfo>("rankHeroInfo"),
        // module 23
        value<vo::ReportList>("ReportList"),
        value<vo::RivalInfo>("RivalInfo"),
        value<vo::RefreshTarget>("RefreshTarget"),
        value<vo::RankList>("RankList"),
        value<vo::ActiveTarget>("ActiveTarget"),
        value<vo::RivalMessage>("RivalMessage"),
        value<vo::RivalHeroVO>("RivalHeroVO"),
        // modules 24 and 25
        value<vo::AttainInfo>("AttainInfo"),
        value<vo::FestIds>("FestIds"),
        value<vo::FestItem>("FestItem"),
        value<vo::FestValues>("FestValues"),
        // modules 26, 35 and 36
        value<vo::newMail>("newMail"),
        value<vo::mailItems>("mailItems"),
        value<vo::TaskInfo>("TaskInfo"),
        value<vo::TaskPlan>("TaskPlan"),
        value<vo::TaskVal>("TaskVal"),
    };
    EXPECT_EQ(names.size(), 60u);  // 58 of modules 13 to 36, two of modules 10 and 11
    std::set<std::string> seen;
    for (const ValueName& v : names) {
        // Fails on a name listed twice, which the count alone would hide if another name had been
        // left out. The filled set is also needed by the loop over the case tables.
        EXPECT_TRUE(seen.insert(v.name).second) << v.name;
        // Fails if one of these types is merely an alias of another. Were GoodsVOS an alias of
        // GoodsVO, typeName would see only GoodsVO and give that name for both.
        EXPECT_EQ(v.decodedAs, v.name);
    }

    // Every value-object class of the case tables is one of those names.
    for (const auto& c : catalogue2::wholeCatalogue()) {
        if (c.kind != catalogue1::Kind::value) continue;
        EXPECT_TRUE(seen.count(std::string(c.make()->className()))) << c.make()->className();
    }
}
