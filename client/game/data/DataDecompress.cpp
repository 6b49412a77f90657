#include "client/game/data/DataDecompress.h"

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
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace game::data {

std::shared_ptr<DataDecompress> DataDecompress::instance() {
    return com::singleton::Singleton::getInstance<DataDecompress>();
}

DataDecompress::DataDecompress() {
    if (ShopDataType.empty()) throw engine::Error("DataDecompress: ShopDataType is not set");
    Goods::goods.clear();
    Robot::hash.clear();
    auto& r = registry_;
    r.put("skill", &SkillData::init);
    r.put("item", &Goods::init);
    r.put("equip", &Goods::init);
    r.put("dialog", &BattleWordVO::init);
    r.put("hero", &HeroData::init);
    r.put("hero_star", &HeroStarData::init);
    r.put("hero_starc", &StarData::init);
    r.put("monster", &MonsterData::init);
    r.put("exp", &ExpData::init);
    r.put("strengthen", &StrengthenData::init);
    r.put("embed", &EmbedData::init);
    r.put("shop", &ShopData::init);
    r.put("forge", &ForgeData::init);
    r.put("heroPrice", &HeroPriceData::init);
    r.put("config", &ConfigData::init);
    r.put("tollgate", &TollgateData::init);
    r.put("produce", &MainLineData::initReward);
    r.put("magicorbs", &MagicorbsData::init);
    r.put("roleshow", &RoleShow::init);
    r.put("fbCD", &FBCDData::init);
    r.put("mainline", &MainLineData::init);
    r.put("buff", &BuffData::init);
    r.put("purge", &PurgeData::init);
    r.put("heroquality", &HeroQualityData::init);
    r.put("effectSound", &EffectSoundData::init);
    r.put("fb_monsters", &FbMonsters::init);
    r.put("heroSelect", &HeroSelect::init);
    r.put("arenaLvel", &ArenaLevel::init);
    r.put("new_convert", &Convert::init);
    r.put("robot", &Robot::init);
    r.put("robot1", &Robot::init);
    r.put("luck", &LuckyStarData::init);
    r.put("attain", &Attain::init);
    r.put("fightDlg", &FightDlgData::init);
    r.put("story", &StoryData::init);
    r.put("story_config", &StoryConfigData::init);
    r.put("strenthenRateData", &StrenthenRateData::init);
    r.put("fbDrop", &FbDropData::init);
    r.put("sign", &SignData::init);
    r.put("bags", &BagsData::init);
    r.put("activityList", &ActivityListData::init);
    r.put("first_pay", &FirstPay::init);
    r.put("activityNum", &ActivityNum::init);
    r.put("fest_prize", &FestPrizeData::init);
    r.put("tollgate_prize", &ZRTollgateGIftData::init);
    r.put("coliseum", &ZRPVPRuleData::init);
    r.put("newGuide", &NewGuideData::init);
    r.put("newGuideStep", &NewGuideExcuteData::init);
    r.put("newDialog", &NewDialogData::init);
    r.put("newColiseum", &ZRPvpNewRuleData::init);
    r.put("jewel_pick", [this](const engine::ByteArray& b) {
        if (!langue) throw engine::Error("language texts are not loaded");
        MagicorbsData::parseCost(b, langue);
    });
    r.put("hero_tab", &managers::HeroDataMgr::initGridCostList);
    r.put("picture", &GamePhotoData::init);
    r.put("strategy", &StrategyData::init);
    r.put("vip", &VipData::init);
    r.put("vip_dayReward", &VipData::initDayReward);
    r.put("vip_reward", &VipData::initReward);
    r.put("mcard", &VipData::initMonthCard);
    r.put("jewel_lev", &JewelLevData::init);
    r.put("mercenary", &MercenaryData::init);
    r.put("dispark", &DisparkData::init);
    r.put("hero_total", &HeroTotalData::init);
    r.put("task", &TaskData::init);
    r.put(ShopDataType, &DiamondShopData::init);
    r.put("heroInitStar", &HeroInitStarData::init);
}

void DataDecompress::resetTables() {
    ActivityListData::hash.clear();
    ActivityNum::hash.clear();
    ArenaLevel::hash.clear();
    Attain::hash.clear();
    Attain::taskList.clear();
    BagsData::hash.clear();
    BattleWordVO::hash.clear();
    BuffData::hash.clear();
    Convert::hash.clear();
    DiamondShopData::list.clear();
    DisparkData::hash.clear();
    EffectSoundData::hash.clear();
    EmbedData::hash.clear();
    EmbedData::secondHash.clear();
    ExpData::hash.clear();
    FBCDData::hash.clear();
    FbDropData::hash.clear();
    FbMonsters::hash.clear();
    FestPrizeData::hash.clear();
    FightDlgData::hash.clear();
    FightDlgData::Grouping.clear();
    FirstPay::hash.clear();
    ForgeData::hash.clear();
    ForgeData::foreVect.clear();
    GamePhotoData::hashMapPhoto.clear();
    Goods::goods.clear();
    HeroData::hero.clear();
    HeroInitStarData::hash.clear();
    HeroPriceData::hash.clear();
    HeroQualityData::hash.clear();
    HeroSelect::hash.clear();
    HeroStarData::hash.clear();
    HeroTotalData::hash.clear();
    JewelLevData::JewelLevHash.clear();
    LuckyStarData::hash.clear();
    MagicorbsData::hash.clear();
    MagicorbsData::dic_cost.clear();
    MainLineData::mainList.clear();
    MainLineData::fbList.clear();
    MainLineData::list_reward.clear();
    MercenaryData::hash.clear();
    MonsterData::monster.clear();
    NewDialogData::hash.clear();
    NewGuideData::steps.clear();
    NewGuideExcuteData::hash.clear();
    PurgeData::hash.clear();
    Robot::hash.clear();
    RoleShow::hash.clear();
    ShopData::hash.clear();
    SignData::hash.clear();
    StarData::hash.clear();
    StoryConfigData::dic.clear();
    StoryConfigData::taskDic.clear();
    StoryData::dic.clear();
    StrategyData::list.clear();
    StrengthenData::hash.clear();
    StrenthenRateData::hash.clear();
    StrenthenRateData::stoneList.clear();
    TaskData::hash.clear();
    TollgateData::hash.clear();
    VipData::list.clear();
    VipData::list_dayReward.clear();
    VipData::list_reward.clear();
    ZRPVPRuleData::hash.clear();
    ZRPvpNewRuleData::hash.clear();
    ZRTollgateGIftData::hash.clear();
    SkillData::hash().clear();
    MainLineData::points().clear();
    managers::HeroDataMgr::list_heroGrid.clear();
    VipData::month_card = {};
    Attain::totals = 0;
    com::singleton::Singleton::remove<ConfigData>();
}

std::string DataDecompress::keyOf(std::string_view name) {
    return std::string(name.substr(0, name.find('.')));
}

std::vector<std::uint8_t> DataDecompress::inflate(const std::vector<std::uint8_t>& in, std::size_t limit) {
    engine::Zlib::Options o;
    o.maxOutput = limit;
    // Tables compress about 4:1 to 8:1; a buffer that fits the first time saves decoding twice.
    o.ratioGuess = 8;
    try {
        return engine::Zlib::inflate(in, o);
    } catch (const std::exception& e) {
        throw engine::Error(std::string("data bundle is not a zlib stream: ") + e.what());
    }
}

void DataDecompress::decompress(const engine::ByteArray& bytes) {
    if (bytes.length() == 0) throw engine::Error("data bundle is missing or empty");
    engine::ByteArray data(inflate(bytes.data()));
    // One buffer for every entry: the readers see it only during their call, and its capacity serves
    // the next entry, so the entries cost one allocation in all instead of one each.
    engine::ByteArray entry;
    std::size_t index = 0;
    while (data.bytesAvailable() > 0) {
        ++index;
        if (data.bytesAvailable() < 2)
            throw engine::Error("bundle entry #" + std::to_string(index) +
                                ": name length runs past the end of the data");
        std::uint16_t nameLen = data.readU16();
        if (data.bytesAvailable() < nameLen)
            throw engine::Error("bundle entry #" + std::to_string(index) +
                                ": name runs past the end of the data");
        std::string name = data.readUTFBytes(nameLen);
        if (data.bytesAvailable() < 4)
            throw engine::Error("bundle entry '" + name + "': data length runs past the end of the data");
        std::uint32_t len = data.readU32();
        if (data.bytesAvailable() < len)
            throw engine::Error("bundle entry '" + name + "': data of " + std::to_string(len) +
                                " bytes runs past the end of the data");
        const std::uint8_t* start = data.data().data() + data.position();
        entry.data().assign(start, start + len);
        data.setPosition(data.position() + len);
        std::string key = keyOf(name);
        Reader reader = registry_.getValue(key);
        if (!reader) {
            engine::log::warn("配置文件没有处理:" + key);
            continue;
        }
        try {
            if (len == 0) throw engine::Error("the entry holds no table data");
            reader(entry);
        } catch (const std::exception& e) {
            throw engine::Error("bundle entry '" + name + "': " + e.what());
        }
    }
}

}  // namespace game::data
