/*
 * Turns the static game tables into one string, so that tables filled with the same rows in the
 * same order give the same text. allTables() goes through a fixed list of tables and hands each to
 * describe(), which picks a written form from the C++ type at compile time and calls itself until
 * it reaches numbers and strings. Records are written through their field table, and
 * describeMore() adds members of two record types after those fields. The tables are global state,
 * so the bundle has to be decoded before allTables() is called.
 */
#pragma once
// Every table the data bundle fills, as one canonical text.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "client/com/data/FieldTable.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/ActivityListData.h"
#include "client/game/data/ActivityNum.h"
#include "client/game/data/ArenaLevel.h"
#include "client/game/data/Attain.h"
#include "client/game/data/BagsData.h"
#include "client/game/data/BattleWordVO.h"
#include "client/game/data/BuffData.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/Convert.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/EffectSoundData.h"
#include "client/game/data/EmbedData.h"
#include "client/game/data/ExpData.h"
#include "client/game/data/FBCDData.h"
#include "client/game/data/FbDropData.h"
#include "client/game/data/FbMonsters.h"
#include "client/game/data/FestPrizeData.h"
#include "client/game/data/FightDlgData.h"
#include "client/game/data/FirstPay.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/GamePhotoData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/HeroInitStarData.h"
#include "client/game/data/HeroPriceData.h"
#include "client/game/data/HeroQualityData.h"
#include "client/game/data/HeroSelect.h"
#include "client/game/data/HeroStarData.h"
#include "client/game/data/HeroTotalData.h"
#include "client/game/data/JewelLevData.h"
#include "client/game/data/LuckyStarData.h"
#include "client/game/data/MagicorbsData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MercenaryData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/NewDialogData.h"
#include "client/game/data/NewGuideData.h"
#include "client/game/data/NewGuideExcuteData.h"
#include "client/game/data/PurgeData.h"
#include "client/game/data/Robot.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/ShopData.h"
#include "client/game/data/SignData.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/StarData.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/StoryData.h"
#include "client/game/data/StrategyData.h"
#include "client/game/data/StrengthenData.h"
#include "client/game/data/StrenthenRateData.h"
#include "client/game/data/TaskData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/VipData.h"
#include "client/game/data/ZRPVPRuleData.h"
#include "client/game/data/ZRPvpNewRuleData.h"
#include "client/game/data/ZRTollgateGIftData.h"
#include "client/game/managers/HeroDataMgr.h"

namespace testdata {

// Declared ahead of its body because describeMore() and describe() call each other. For a number
// or a standard container, argument-dependent lookup would not search this namespace, so the name
// has to be visible before describeMore() uses it.
template <class T>
void describe(std::ostream& o, const T& v);

// What the largest tables keep beside their fields.
inline void describeGroups(std::ostream& o, const char* name, const game::data::DigitGroups& groups) {
    // Two groups of 10001,2 and 10001,5 under the name "monsters" come out as
    // monsters={10001,2,}{10001,5,}; with a comma after each number. No groups at all gives
    // "monsters=;" while a single empty group gives "monsters={};", so the two stay apart.
    o << name << "=";
    for (const auto& g : groups) {
        o << "{";
        for (std::int32_t x : g) o << x << ",";
        o << "}";
    }
    o << ";";
}
template <class T>
void describeMore(std::ostream& o, const T& v) {
    // The type is tested at compile time and the branches not taken are discarded, so `monsters`
    // or `points_point` need to exist only on the type that names them. For any other record this
    // function writes nothing.
    if constexpr (std::is_same_v<T, game::data::MainLineData>) {
        o << "chapterScopeId=";
        describe(o, v.chapterScopeId);
        o << ";points_point=";
        // The value is tested before it is dereferenced. When it is absent the text is
        // "points_point=;", which differs from a present pair of zeros, "points_point=0,0;".
        if (v.points_point) o << v.points_point->first << "," << v.points_point->second;
        o << ";";
    } else if constexpr (std::is_same_v<T, game::data::TollgateData>) {
        describeGroups(o, "monsters", v.monsters);
        describeGroups(o, "consume", v.consume);
        describeGroups(o, "help_hero", v.help_hero);
    }
}

template <class T>
void describe(std::ostream& o, const T& v) {
    // The order of the branches matters, because the first match wins. A std::string is also a
    // range, so without this early test it would be written as a list of single characters. A bool
    // comes out as 0 or 1, and floating values take the stream's default of six significant
    // digits.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        o << v;
    } else if constexpr (std::is_base_of_v<com::data::Record, T>) {
        // The class name in front keeps records of different types apart even when their fields
        // and values agree. Fields follow the order of the field table's entries, so reordering
        // those entries changes the text.
        o << v.fields().className() << "{";
        for (const auto& e : v.fields().entries())
            o << e.name << "=" << com::data::FieldTable::get(v, e).toText() << ";";
        // Written inside the braces, so that the extra members belong visibly to this record.
        describeMore(o, v);
        o << "}";
    } else if constexpr (requires { v.get(); }) {
        // Catches smart pointers by their get(). The object is written and not its address, which
        // would differ from run to run; one reached through two pointers is written in full both
        // times.
        if (v)
            describe(o, *v);
        else
            o << "null";
    } else if constexpr (requires {
                             v.item;
                             v.hero;
                         }) {
        // A value with both an `item` and a `hero` member has its two halves written back to back,
        // without labels, item first.
        describe(o, v.item);
        describe(o, v.hero);
    } else if constexpr (requires { v.begin()->first; }) {
        // Chosen when the elements have a `first`, which covers maps and would also cover a list
        // of pairs. Entries come out as key:value, in the order of the walk and are not sorted, so
        // the same rows added in another order give another text.
        o << "{";
        for (const auto& [k, x] : v) {
            describe(o, k);
            o << ":";
            describe(o, x);
            o << ",";
        }
        o << "}";
    } else {
        // What remains is taken to be a range of plain elements: three numbers give [1,2,3,] and
        // an empty list gives [].
        o << "[";
        for (const auto& x : v) {
            describe(o, x);
            o << ",";
        }
        o << "]";
    }
}

// Every table the bundle fills, as text.
inline std::string allTables() {
    using namespace game::data;
    std::ostringstream o;
// #t turns the argument into its own spelling, so each table starts with a label such as
// "Goods::goods=" and ends with a newline. The macro takes any expression describe() accepts,
// which is how the settings object fits in the same list.
#define TABLE(t)    \
    o << #t << "="; \
    describe(o, t); \
    o << "\n";
    // The order of these lines is the order of the text. A table shows whatever it holds at the
    // moment of the call, including rows of an earlier decode that nothing has cleared.
    TABLE(ActivityListData::hash)
    TABLE(ActivityNum::hash)
    TABLE(ArenaLevel::hash)
    TABLE(Attain::hash)
    TABLE(Attain::taskList)
    TABLE(BagsData::hash)
    TABLE(BattleWordVO::hash)
    TABLE(BuffData::hash)
    TABLE(Convert::hash)
    TABLE(DiamondShopData::list)
    TABLE(DisparkData::hash)
    TABLE(EffectSoundData::hash)
    TABLE(EmbedData::hash)
    TABLE(EmbedData::secondHash)
    TABLE(ExpData::hash)
    TABLE(FBCDData::hash)
    TABLE(FbDropData::hash)
    TABLE(FbMonsters::hash)
    TABLE(FestPrizeData::hash)
    TABLE(FightDlgData::hash)
    TABLE(FightDlgData::Grouping)
    TABLE(FirstPay::hash)
    TABLE(ForgeData::hash)
    TABLE(ForgeData::foreVect)
    TABLE(GamePhotoData::hashMapPhoto)
    TABLE(Goods::goods)
    TABLE(HeroData::hero)
    TABLE(HeroInitStarData::hash)
    TABLE(HeroPriceData::hash)
    TABLE(HeroQualityData::hash)
    TABLE(HeroSelect::hash)
    TABLE(HeroStarData::hash)
    TABLE(HeroTotalData::hash)
    TABLE(JewelLevData::JewelLevHash)
    TABLE(LuckyStarData::hash)
    TABLE(MagicorbsData::hash)
    TABLE(MagicorbsData::dic_cost)
    TABLE(MainLineData::mainList)
    TABLE(MainLineData::fbList)
    TABLE(MainLineData::list_reward)
    TABLE(MercenaryData::hash)
    TABLE(MonsterData::monster)
    TABLE(NewDialogData::hash)
    TABLE(NewGuideData::steps)
    TABLE(NewGuideExcuteData::hash)
    TABLE(PurgeData::hash)
    TABLE(Robot::hash)
    TABLE(RoleShow::hash)
    TABLE(ShopData::hash)
    TABLE(SignData::hash)
    TABLE(StarData::hash)
    TABLE(StoryConfigData::dic)
    TABLE(StoryConfigData::taskDic)
    TABLE(StoryData::dic)
    TABLE(StrategyData::list)
    TABLE(StrengthenData::hash)
    TABLE(StrenthenRateData::hash)
    TABLE(StrenthenRateData::stoneList)
    TABLE(TaskData::hash)
    TABLE(TollgateData::hash)
    TABLE(VipData::list)
    TABLE(VipData::list_dayReward)
    TABLE(VipData::list_reward)
    TABLE(ZRPVPRuleData::hash)
    TABLE(ZRPvpNewRuleData::hash)
    TABLE(ZRTollgateGIftData::hash)
    TABLE(game::managers::HeroDataMgr::list_heroGrid)
    TABLE(*ConfigData::instance())
#undef TABLE
    // The points of the campaign, through the chapters that list them.
    for (const auto* chapters : {&MainLineData::mainList, &MainLineData::fbList})
        for (const auto& c : *chapters) describe(o, c->chapterScope);
    // Skills are fetched one id at a time through getSkill(), and ids without a skill leave no
    // trace in the text. The walk covers 0 to 99999, so a skill with id 100000 or above would not
    // appear and the bound would have to grow with it.
    for (int id = 0; id < 100000; ++id)
        if (auto skill = SkillData::getSkill(id)) describe(o, skill);
    // The loops above end without a newline, so this label follows directly on the last record
    // written. The two members are written by hand, without going through describe().
    o << "month_card=" << VipData::month_card.first << "," << VipData::month_card.today << "\n";
    o << "totals=" << Attain::totals << "\n";
    return o.str();
}

}  // namespace testdata
