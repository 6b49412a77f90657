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
#include "engine/codec/ByteView.h"
#include "engine/codec/InflateSteps.h"
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TaskGraph.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace game::data {

namespace {
// Tables that more than one entry writes or reads; a table only its own entry touches needs no bit.
// The campaign ("mainline": MainLineData's points and chapter lists) and the stage rewards ("produce":
// its reward lists) share a class but no table, so they may be read at the same time.
constexpr DataDecompress::Tables kGoods = 1;      // Goods::goods: item and equip; shop, forge, produce
                                                  // and the VIP rewards copy its templates
constexpr DataDecompress::Tables kHeroes = 2;     // HeroData::hero: the VIP rewards clone its heroes
constexpr DataDecompress::Tables kVip = 4;        // VipData: the levels, rewards and month card
constexpr DataDecompress::Tables kMagicorbs = 8;  // MagicorbsData: the levels and gem prices
constexpr unsigned kSharedTables = 4;
}  // namespace

std::shared_ptr<DataDecompress> DataDecompress::instance() {
    return com::singleton::Singleton::getInstance<DataDecompress>();
}

DataDecompress::DataDecompress() {
    if (ShopDataType.empty()) throw engine::Error("DataDecompress: ShopDataType is not set");
    Goods::goods.clear();
    Robot::hash.clear();
    put("skill", &SkillData::init);
    put("item", &Goods::init, kGoods);
    put("equip", &Goods::init, kGoods);
    put("dialog", &BattleWordVO::init);
    put("hero", &HeroData::init, kHeroes);
    put("hero_star", &HeroStarData::init);
    put("hero_starc", &StarData::init);
    put("monster", &MonsterData::init);
    put("exp", &ExpData::init);
    put("strengthen", &StrengthenData::init);
    put("embed", &EmbedData::init);
    put("shop", &ShopData::init, 0, kGoods);
    put("forge", &ForgeData::init, 0, kGoods);
    put("heroPrice", &HeroPriceData::init);
    put("config", &ConfigData::init);
    put("tollgate", &TollgateData::init);
    put("produce", &MainLineData::initReward, 0, kGoods);
    put("magicorbs", &MagicorbsData::init, kMagicorbs);
    put("roleshow", &RoleShow::init);
    put("fbCD", &FBCDData::init);
    put("mainline", &MainLineData::init);
    put("buff", &BuffData::init);
    put("purge", &PurgeData::init);
    put("heroquality", &HeroQualityData::init);
    put("effectSound", &EffectSoundData::init);
    put("fb_monsters", &FbMonsters::init);
    put("heroSelect", &HeroSelect::init);
    put("arenaLvel", &ArenaLevel::init);
    put("new_convert", &Convert::init);
    put("robot", &Robot::init);
    put("robot1", &Robot::init);
    put("luck", &LuckyStarData::init);
    put("attain", &Attain::init);
    put("fightDlg", &FightDlgData::init);
    put("story", &StoryData::init);
    put("story_config", &StoryConfigData::init);
    put("strenthenRateData", &StrenthenRateData::init);
    put("fbDrop", &FbDropData::init);
    put("sign", &SignData::init);
    put("bags", &BagsData::init);
    put("activityList", &ActivityListData::init);
    put("first_pay", &FirstPay::init);
    put("activityNum", &ActivityNum::init);
    put("fest_prize", &FestPrizeData::init);
    put("tollgate_prize", &ZRTollgateGIftData::init);
    put("coliseum", &ZRPVPRuleData::init);
    put("newGuide", &NewGuideData::init);
    put("newGuideStep", &NewGuideExcuteData::init);
    put("newDialog", &NewDialogData::init);
    put("newColiseum", &ZRPvpNewRuleData::init);
    put(
        "jewel_pick",
        [this](const engine::ByteArray& b) {
            if (!langue) throw engine::Error("language texts are not loaded");
            MagicorbsData::parseCost(b, langue);
        },
        kMagicorbs);
    put("hero_tab", &managers::HeroDataMgr::initGridCostList);
    put("picture", &GamePhotoData::init);
    put("strategy", &StrategyData::init);
    put("vip", &VipData::init, kVip);
    put("vip_dayReward", &VipData::initDayReward, kVip, kGoods | kHeroes);
    put("vip_reward", &VipData::initReward, kVip, kGoods | kHeroes);
    put("mcard", &VipData::initMonthCard, kVip);
    put("jewel_lev", &JewelLevData::init);
    put("mercenary", &MercenaryData::init);
    put("dispark", &DisparkData::init);
    put("hero_total", &HeroTotalData::init);
    put("task", &TaskData::init);
    put(ShopDataType, &DiamondShopData::init);
    put("heroInitStar", &HeroInitStarData::init);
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

void DataDecompress::put(const std::string& key, void (*read)(const engine::ByteArray&), Tables writes,
                         Tables reads) {
    registry_.put(key, Table{read, read, writes, reads});
}

void DataDecompress::put(const std::string& key, Reader read, Tables writes, Tables reads) {
    registry_.put(key, Table{std::move(read), nullptr, writes, reads});
}

unsigned DataDecompress::threadsFor(std::size_t inflatedBytes) {
    const std::size_t readers = inflatedBytes / (std::size_t{256} << 10);
    const std::size_t byBundle = readers ? readers + 1 : 1;
    return static_cast<unsigned>(
        std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u), byBundle));
}

engine::Zlib::Options DataDecompress::inflateOptions(std::size_t limit) {
    engine::Zlib::Options o;
    o.maxOutput = limit;
    // Tables compress about 4:1 to 8:1; a buffer that fits the first time saves decoding twice.
    o.ratioGuess = 8;
    return o;
}

namespace {
// The inflater's error as the bundle's.
template <class Inflate>
auto asBundle(Inflate inflate) {
    try {
        return inflate();
    } catch (const std::exception& e) {
        throw engine::Error(std::string("data bundle is not a zlib stream: ") + e.what());
    }
}
}  // namespace

engine::Zlib::Buffer DataDecompress::inflateBuffer(std::span<const std::uint8_t> in, std::size_t limit) {
    return asBundle([&] { return engine::Zlib::inflateBuffer(in, inflateOptions(limit)); });
}

std::vector<std::uint8_t> DataDecompress::inflate(const std::vector<std::uint8_t>& in, std::size_t limit) {
    const engine::Zlib::Buffer b = inflateBuffer(in, limit);
    return std::vector<std::uint8_t>(b.span().begin(), b.span().end());
}

void DataDecompress::decompress(const engine::ByteArray& bytes) {
    if (bytes.length() == 0) throw engine::Error("data bundle is missing or empty");
    const unsigned n = threads ? threads : threadsFor(bytes.length() * kRatioGuess);

    // On one thread the bundle is inflated in one call. On more, it is inflated in steps while the
    // entries whose bytes are out are read on the other threads.
    engine::Zlib::Buffer whole;
    std::optional<engine::InflateSteps> steps;
    std::span<const std::uint8_t> data;  // the inflated bytes so far
    // Whether the inflated bytes reach `end`, inflating more as needed.
    auto reach = [&](std::size_t end) {
        while (data.size() < end && steps && !steps->ended())
            data = asBundle([&] { return steps->step(kInflateStep); });
        return data.size() >= end;
    };

    // Each entry with its reader (null for an unknown key), in file order. The deque keeps them in place
    // as the split adds more; the lock guards it while the split runs.
    struct Entry {
        std::string name;
        std::span<const std::uint8_t> data;
        const Table* table;
        std::uint8_t state = 0;  // written only by the thread that reads it: 1 started, 2 failed
    };
    std::deque<Entry> entries;
    std::mutex entriesLock;
    auto entry = [&](std::size_t i) -> Entry& {
        std::lock_guard lock(entriesLock);
        return entries[i];
    };

    // Entries that share a table run in file order: each waits for the last writer of every table it
    // touches, and a writer also for the readers since. A reader function counts as a table it writes,
    // and so does the warning about unknown keys, so that the warnings come in file order.
    struct Use {
        std::size_t writer = SIZE_MAX;
        std::vector<std::size_t> readers;
    };
    std::vector<Use> uses(kSharedTables + 1);  // the shared tables, then the warning
    std::unordered_map<const void*, Use> own;  // by reader
    auto waitsFor = [&](std::size_t i, const Table* t) {
        std::vector<std::size_t> before;
        auto write = [&](Use& u) {
            if (u.writer != SIZE_MAX) before.push_back(u.writer);
            before.insert(before.end(), u.readers.begin(), u.readers.end());
            u.writer = i;
            u.readers.clear();
        };
        if (!t) {
            write(uses[kSharedTables]);
            return before;
        }
        write(own[t->function ? reinterpret_cast<const void*>(t->function) : t]);
        for (unsigned b = 0; b < kSharedTables; ++b) {
            if (t->writes & (1u << b)) {
                write(uses[b]);
            } else if (t->reads & (1u << b)) {
                if (uses[b].writer != SIZE_MAX) before.push_back(uses[b].writer);
                uses[b].readers.push_back(i);
            }
        }
        return before;
    };

    // The split: every entry becomes a task once its bytes are inflated. A damaged entry ends the split;
    // its error is raised only after the entries before it were read, as one of them may fail first. The
    // stream is still inflated to its end, so that a corrupt stream fails as such.
    std::string damaged;
    bool inflateFailed = false;
    auto split = [&](engine::TaskGraph::Feed& more) {
        try {
            if (n <= 1) {
                whole = inflateBuffer(bytes.span());
                data = whole.span();
            } else {
                steps.emplace(bytes.span(), inflateOptions(kMaxInflated));
            }
            for (std::size_t pos = 0; damaged.empty() && reach(pos + 1);) {
                auto index = [&] { return "bundle entry #" + std::to_string(entries.size() + 1); };
                if (!reach(pos + 2)) {
                    damaged = index() + ": name length runs past the end of the data";
                    break;
                }
                const std::size_t nameLen = engine::ByteView(data.subspan(pos, 2)).readU16();
                if (!reach(pos + 2 + nameLen)) {
                    damaged = index() + ": name runs past the end of the data";
                    break;
                }
                std::string name = engine::ByteView(data.subspan(pos + 2, nameLen)).readUTFBytes(nameLen);
                pos += 2 + nameLen;
                if (!reach(pos + 4)) {
                    damaged = "bundle entry '" + name + "': data length runs past the end of the data";
                    break;
                }
                const std::uint32_t len = engine::ByteView(data.subspan(pos, 4)).readU32();
                pos += 4;
                if (!reach(pos + len)) {
                    damaged = "bundle entry '" + name + "': data of " + std::to_string(len) +
                              " bytes runs past the end of the data";
                    break;
                }
                const Table* table = registry_.find(keyOf(name));
                const std::size_t i = entries.size();
                {
                    std::lock_guard lock(entriesLock);
                    entries.push_back({std::move(name), data.subspan(pos, len), table});
                }
                pos += len;
                more.add(static_cast<double>(len), waitsFor(i, table));
            }
            reach(SIZE_MAX);
        } catch (...) {
            inflateFailed = true;
            throw;
        }
    };

    auto readEntry = [&](const Entry& e) {
        if (!e.table) {
            engine::log::warn("配置文件没有处理:" + keyOf(e.name));
            return;
        }
        try {
            if (e.data.empty()) throw engine::Error("the entry holds no table data");
            // The readers see the inflated bytes in place, during their call only.
            engine::ByteView view(e.data);
            e.table->read(view);
        } catch (const std::exception& ex) {
            throw engine::Error("bundle entry '" + e.name + "': " + ex.what());
        }
    };
    try {
        engine::TaskGraph::runFed(n, split, [&](std::size_t i, unsigned) {
            Entry& e = entry(i);
            e.state = 1;
            try {
                readEntry(e);
            } catch (...) {
                e.state = 2;
                throw;
            }
        });
    } catch (...) {
        const auto started = [](const Entry& e) { return e.state != 0; };
        if (inflateFailed) {
            // A bundle that is not a whole zlib stream leaves no table read.
            if (std::any_of(entries.begin(), entries.end(), started)) resetTables();
            throw;
        }
        // Entries after the first failing one may have been read meanwhile on other threads; the tables
        // are then read again, in file order, up to it, so that every later table stays empty.
        const auto first = static_cast<std::size_t>(
            std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.state == 2; }) -
            entries.begin());
        if (std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(std::min(first + 1, entries.size())),
                        entries.end(), started)) {
            resetTables();
            for (std::size_t i = 0; i < first; ++i) readEntry(entries[i]);
        }
        throw;
    }
    if (!damaged.empty()) throw engine::Error(damaged);
}

}  // namespace game::data
