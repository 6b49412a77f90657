/*
 * Loads the VIP tables into static lists and answers questions about them. The level rows go to
 * `list`, the two reward tables go through one reader into lists indexed by row id, and the month
 * card keeps a single row. Reward cells are resolved while they are read, so the item and hero
 * tables must be filled before the reward tables are loaded. The lookups at the end scan `list` in
 * table order and return the first match, so they rely on rows being sorted by rising limits.
 */
#include "client/game/data/VipData.h"

#include "client/com/data/TableRows.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "engine/core/Error.h"

namespace game::data {

COM_DATA_FIELDS(VipData, com::data::Data, diamond, free, chat, fast, speed_values, tired_buy, jingji_buy,
                fb_buy, reward, dayPrize)

namespace {
// Returns at least one piece, even for an empty string, which is why callers may read element 0
// unchecked. Empty pieces are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto p = s.find(sep, start);
        // For the last piece p is npos; the count is then far too large and substr cuts it at the
        // end of the string.
        out.push_back(s.substr(start, p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}

constexpr std::int32_t kMaxRewardId = 100000;

void readRewards(const engine::ByteArray& bytes, std::vector<VipData::RewardList>& into) {
    into.clear();
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        std::int32_t id = obj.get("id").toInt();
        // Rows are kept by position: refuse ids that would make the list absurdly long.
        if (id < 0 || id > kMaxRewardId)
            throw engine::Error("vip reward row id " + std::to_string(id) + " is out of range");
        // Ids may come in any order or with gaps. With id 3 first, the list grows to 4 entries and
        // 0 to 2 stay empty until their own rows arrive; a repeated id replaces the earlier list.
        if (into.size() <= static_cast<std::size_t>(id)) into.resize(static_cast<std::size_t>(id) + 1);
        into[static_cast<std::size_t>(id)] = VipData::parseReward(obj.get("prize").toText());
    });
}
}  // namespace

void VipData::init(const engine::ByteArray& bytes) {
    list.clear();
    auto memory = rowMemory(bytes);
    com::data::TableRows::forEach(bytes, table(), {}, [&](const com::data::TableRows::Row& obj) {
        auto row = memory.make<VipData>();
        obj.assign(*row);
        // Table ids start one above the level: the row with id 1 is level 0. The lookups below
        // return this lowered id.
        row->id -= 1;
        list.push_back(row);
    });
}

void VipData::initDayReward(const engine::ByteArray& bytes) {
    readRewards(bytes, list_dayReward);
}
void VipData::initReward(const engine::ByteArray& bytes) {
    readRewards(bytes, list_reward);
}

void VipData::initMonthCard(const engine::ByteArray& bytes) {
    bool first = true;
    com::data::TableRows::forEach(bytes, [&](const com::data::TableRows::Cells& obj) {
        // The first row supplies both values; later rows are skipped because the callback cannot
        // stop the iteration.
        if (!first) return;
        first = false;
        month_card.first = obj.get("first").toInt();
        month_card.today = obj.get("today").toInt();
    });
}

VipData::RewardList VipData::parseReward(const std::string& cell) {
    RewardList out;
    if (cell.empty()) return out;
    // For "5,12|3&1001,20" the first part gives hero 12 with quality 3, the second gives item 1001
    // with a pile of 20.
    for (const auto& part : split(cell, '&')) {
        auto f = split(part, ',');
        std::int32_t kind = com::data::Cell(f[0]).toInt();
        std::string second = f.size() > 1 ? f[1] : std::string();
        // Kind 5 marks a hero, so an item of type 5 cannot be written in a reward cell.
        if (kind == 5) {
            auto hq = split(second, '|');
            std::int32_t type = com::data::Cell(hq[0]).toInt();
            auto tpl = HeroData::hero.getValue(type);
            if (!tpl)
                throw engine::Error("vip reward '" + cell + "': hero " + std::to_string(type) +
                                    " is not in the hero table");
            // The table row is shared, so quality is set on a clone; writing to `tpl` would change
            // that hero everywhere.
            auto h = tpl->cloneAs<HeroData>();
            h->quality = com::data::Cell(hq.size() > 1 ? hq[1] : std::string()).toInt();
            out.push_back({nullptr, h});
        } else {
            auto tpl = Goods::goods.getValue(kind);
            if (!tpl)
                throw engine::Error("vip reward '" + cell + "': item " + std::to_string(kind) +
                                    " is not in the item table");
            auto g = tpl->cloneAs<Goods>();
            g->pile = com::data::Cell(second).toInt();
            g->isPack = false;
            out.push_back({g, nullptr});
        }
    }
    return out;
}

std::string VipData::getRewardName(const RewardList* rewards,
                                   const std::function<std::string(std::string_view)>& langue) {
    // A null pointer and an empty list differ: the first gives the placeholder text, the second an
    // empty string.
    if (!rewards) return langue("NOTENCHANTING");
    std::string out;
    for (const auto& r : *rewards) {
        if (!out.empty()) out += ",";
        if (r.item)
            out += r.item->name + "x" + std::to_string(r.item->pile);
        else if (r.hero)
            out += r.hero->name + "x 1";
    }
    return out;
}

// Returns the level of the first row whose limit reaches `count`. With limits 1, 3 and 5, a count
// of 2 picks the second row. The result 0 can mean level 0 or that no row is high enough.
std::int32_t VipData::getVipByTiredCount(std::int32_t count) {
    for (const auto& r : list)
        if (r->tired_buy >= count) return r->id;
    return 0;
}

std::int32_t VipData::getVipByJingjiCount(std::int32_t count) {
    for (const auto& r : list)
        if (r->jingji_buy >= count) return r->id;
    return 0;
}

// Compares with this record's own `fast` and returns the first row that is strictly higher, or
// null when none is.
std::shared_ptr<VipData> VipData::getNextVipBySpeed() const {
    for (const auto& r : list)
        if (r->fast > fast) return r;
    return nullptr;
}

}  // namespace game::data
