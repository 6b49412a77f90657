/*
 * Keeps the player's achievement list in step with the server and turns changes into a badge, a
 * popup or a reward reveal. A message comes in through handleNotification, or from a view straight
 * through handle, which updates attainInfo and then tells the views through ViewDispatcher or
 * onUpate. Type 1 marks an entry as reached and still to be claimed. getId must hold the id being
 * claimed before the answer arrives, because claimed finds its entry by it. The chains are built
 * from the Attain table once per store and tell how many rows of a section still lie ahead.
 */
#include "client/game/view/achievement/AchievementData.h"

#include <algorithm>
#include <map>
#include <set>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/Facade.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/Attain.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/s/SAttain_get.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/data/s/SAttaintoday.h"
#include "client/game/net/data/s/SAttaintoday_send.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/utils/ZRLogger.h"
#include "client/game/view/achievement/TipAchievement.h"
#include "client/game/view/gameover/WinView.h"
#include "engine/core/Log.h"

namespace game::view::achievement {

using namespace game::net::data;
using com::components::ChainData;

namespace {
// Lives outside the store, so the subscription outlasts drop() and the next store does not add a
// second one.
engine::Connection resetConnection;
}

// Registration with the hub happens here and not in the constructor, because addObserver needs the
// shared pointer that exists only once construction is over. observing_ keeps later calls from
// registering the same store again.
std::shared_ptr<AchievementData> AchievementData::instance() {
    if (!resetConnection.connected())
        resetConnection = managers::GameMgr::instance()->onReset.add([] { drop(); });
    auto store = com::singleton::Singleton::getInstance<AchievementData>();
    if (!store->observing_) {
        store->observing_ = true;
        for (const auto& name : store->listNotificationName()) com::mvc::Facade::addObserver(name, store);
    }
    return store;
}

void AchievementData::drop() {
    // Out of the hub first, so that a dropped store hears no later message.
    if (com::singleton::Singleton::hasInstance<AchievementData>())
        com::singleton::Singleton::getInstance<AchievementData>()->removeObserver();
    com::singleton::Singleton::remove<AchievementData>();
    gameover::WinView::achievementData
        .reset();  // a popup kept for the win dialog belongs to the account that left
}

// The Attain table must be filled before the first instance() call: the chains are not built again
// until a new store is made.
AchievementData::AchievementData() {
    buildChains();
}

// The hub holds its observers weakly and skips dead ones; a store that dies at exit leaves it alone.
AchievementData::~AchievementData() = default;

// The names are the command numbers as text, and handleNotification turns them back with stoi, so
// a name that is not a number must not be added here.
std::vector<std::string> AchievementData::listNotificationName() {
    std::vector<std::string> names;
    for (int command : {s::SAttain_send::CMD, s::SAttain_get::CMD, s::SAttain_init::CMD, s::SAttaintoday::CMD,
                        s::SAttaintoday_send::CMD})
        names.push_back(std::to_string(command));
    return names;
}

void AchievementData::removeObserver() {
    if (!observing_) return;
    observing_ = false;
    for (const auto& name : listNotificationName()) com::mvc::Facade::removeObserver(name, this);
}

void AchievementData::handleNotification(com::mvc::INotification& notification) {
    // The pointer form of any_cast gives null for a body of another type instead of throwing, so
    // such a notification is ignored.
    const auto* m = std::any_cast<std::shared_ptr<com::net::DataBase>>(&notification.getBody());
    if (!m || !*m) return;
    handle(std::stoi(notification.getName()), *m);
}

// Links the rows of one task group by their next id. Nodes need a first pass of their own, since a
// row may point to one that comes later. With rows 1 to 2 to 3, hash receives 1 and 2 but not 3,
// the end of the chain; nodes_ holds all three. A next id outside the group leaves the row
// unlinked.
void AchievementData::buildChains() {
    for (const auto& key : game::data::Attain::taskList.keys()) {
        std::map<std::int32_t, std::shared_ptr<ChainData>> group;
        for (const auto& row : game::data::Attain::taskList.getValue(key)) {
            if (!row) continue;
            auto node = std::make_shared<ChainData>();
            node->data = row;
            group[row->id] = node;
            nodes_.push_back(node);
        }
        for (const auto& [id, node] : group) {
            const auto row = std::any_cast<std::shared_ptr<game::data::Attain>>(node->data);
            if (row->next <= 0) continue;
            auto it = group.find(row->next);
            if (it == group.end()) continue;
            node->setNext(it->second);
            it->second->setPrev(node);
            hash.put(id, node);
        }
    }
}

AchievementData::Entry AchievementData::getAttainInfoById(std::int32_t id) const {
    for (const auto& e : attainInfo)
        if (e && e->id == id) return e;
    return nullptr;
}

std::vector<AchievementData::Entry> AchievementData::SectionList(std::int32_t section) const {
    std::vector<Entry> out;
    for (const auto& e : attainInfo) {
        // An entry with id 0 names no row. Passed on, it would still add one in
        // getSectionCompletes, because remain never returns less than 1.
        if (!e || e->id == 0) continue;
        auto row = game::data::Attain::hash.getValue(e->id);
        if (row && row->type == section) out.push_back(e);
    }
    return out;
}

std::int32_t AchievementData::getSectionTotals(std::int32_t type) {
    std::int32_t n = 0;
    for (const auto& row : game::data::Attain::hash.values())
        if (row && row->type == type) ++n;
    return n;
}

// Despite its name this sums the rows not yet finished, the current one included;
// Overall::sectionBar subtracts it from the section's total.
std::int32_t AchievementData::getSectionCompletes(const std::vector<Entry>& entries) const {
    std::int32_t n = 0;
    for (const auto& e : entries)
        if (e) n += remain(e->id);
    return n;
}

// Counts the rows from this one to the end of its chain, itself included. For a chain 1, 2, 3 it
// gives 3 for id 1 and 2 for id 2. Id 3 is not in hash, so the starting value 1 stands, as it does
// for a row without a chain. The seen set ends the walk if the table's links form a loop.
std::int32_t AchievementData::remain(std::int32_t id) const {
    std::int32_t n = 1;
    std::set<const ChainData*> seen;
    for (auto node = hash.getValue(id); node && seen.insert(node.get()).second; node = node->next()) {
        if (!node->next()) break;
        ++n;
    }
    return n;
}

// Stores the state as well as sending it, so a view that opens after the event can still read
// isReceive.
void AchievementData::setBadge(bool on) {
    isReceive = on;
    com::view::ViewDispatcher::dispatch(com::view::EventType::NOTIFY_ACHIEVEMENT, on);
}

void AchievementData::receive() {
    bool any = false;
    for (const auto& e : attainInfo)
        if (e && e->type == 1) any = true;
    setBadge(hasList && any);
}

// Expects the caller to have changed the entry already; it only chooses where the popup goes and
// lights the badge.
void AchievementData::reached(const Entry& entry) {
    // During a battle it waits for the win dialog.
    if (com::scene::SceneMgr::instance()->isScene<scene::BattleScene>())
        gameover::WinView::achievementData = entry;
    else
        TipAchievement::open(entry);
    setBadge(true);
}

// Handles the answer to a claim. id and type describe the entry that takes the claimed one's
// place, while getId still names the claimed one. The reward must therefore be looked up before
// the loop below overwrites the entry's id.
void AchievementData::claimed(int code, std::int32_t id, int type) {
    rewards.clear();
    if (code == 0) {
        auto entry = getAttainInfoById(getId);
        auto row = game::data::Attain::hash.getValue(getId);
        if (entry && row) {
            entry->num = -1;
            row->finish_num = -1;
            game::data::IconData icon;
            // For goodsType 5 the values field is a hero id and the count is fixed at one;
            // otherwise goodsType is the item id and values the amount. So type 5 with values 30
            // shows hero 30 as "x 1", and type 2 with values 500 shows item 2 as "x 500".
            if (row->goodsType == 5) {
                auto hero = game::data::HeroData::hero.getValue(row->values);
                auto soul = game::data::Goods::goods.getValue(row->values);
                icon.IconId = static_cast<std::uint32_t>(row->values);
                icon.Num = "x 1";
                icon.Name = hero ? hero->name : std::string();
                icon.IconTrue = soul ? soul->picture : std::string();
                icon.QualityTrue = common::Res::getQualityToolTextures(soul ? soul->quality : 1);
                icon.IconType = 5;
            } else {
                auto item = game::data::Goods::goods.getValue(row->goodsType);
                icon.IconId = icon.IconType = static_cast<std::uint32_t>(row->goodsType);
                icon.Num = "x " + std::to_string(row->values);
                icon.Name = item ? item->name : std::string();
                icon.IconTrue = item ? item->picture : std::string();
                icon.QualityTrue = common::Res::getQualityToolTextures(item ? item->quality : 1);
            }
            rewards.push_back(icon);
        }
        net::message::TaskDataMgr::revealRewards(rewards);
    } else if (code == 3) {
        com::utils::RollTips::addLangue("packFulls");
    }
    int count = 0;
    bool updated = false;
    for (const auto& e : attainInfo) {
        if (!e) continue;
        if (!updated && e->id == getId) {
            e->id = id;
            e->type = static_cast<std::uint8_t>(type);
            e->num = -1;
            updated = true;
            // Sent after the entry has its new id, so a listener redraws the new state. The loop
            // is still walking attainInfo, so a listener must not add or remove entries.
            onUpate.dispatch();
            continue;
        }
        if (e->type == 1) ++count;
    }
    setBadge(count > 0);
    if (!isFirstGuide) {
        // Set before the hooks run, so a claim handled from inside them does not move the guide on
        // twice. The flag is static and outlives the store.
        isFirstGuide = true;
        if (com::view::ViewRuntime::guideSendNextServerStep)
            com::view::ViewRuntime::guideSendNextServerStep();
        if (com::view::ViewRuntime::guideGotoNext) com::view::ViewRuntime::guideGotoNext();
    }
}

void AchievementData::handle(int command, const std::shared_ptr<com::net::DataBase>& message) {
    if (command == s::SAttain_init::CMD) {
        if (auto m = std::dynamic_pointer_cast<s::SAttain_init>(message)) {
            com::utils::ShowLoader::remove();
            // assign replaces the whole list, so the same message handled twice leaves the same
            // entries.
            attainInfo.assign(m->ids.begin(), m->ids.end());
            // Must come before receive(), which keeps the badge off while hasList is false.
            hasList = true;
            receive();
            com::view::ViewDispatcher::dispatch(com::view::EventType::UPDATE_ACHIEVEMENT, attainInfo);
        }
    } else if (command == s::SAttain_send::CMD) {
        if (auto m = std::dynamic_pointer_cast<s::SAttain_send>(message)) {
            if (hasList) {
                // Only an entry of type 0 is taken, so a repeated message for the same id brings
                // no second popup.
                for (const auto& e : attainInfo)
                    if (e && e->id == m->id && e->type == 0) {
                        e->type = 1;
                        reached(e);
                        break;
                    }
            } else {
                // Without a list there is nothing to update: a temporary entry carrying just the
                // id serves the popup and is not stored.
                auto e = std::make_shared<vo::AttainInfo>();
                e->id = m->id;
                reached(e);
            }
        }
    } else if (command == s::SAttain_get::CMD) {
        if (auto m = std::dynamic_pointer_cast<s::SAttain_get>(message)) claimed(m->code, m->id, m->type);
    } else if (command == s::SAttaintoday::CMD) {
        if (auto m = std::dynamic_pointer_cast<s::SAttaintoday>(message); m && hasList) {
            // Here num is the kind of change: 1 adds the entry, 2 removes it. Before the list has
            // arrived the message is dropped.
            if (m->num == 1) {
                auto e = std::make_shared<vo::AttainInfo>();
                e->id = m->id;
                // Type 2 is neither 0 nor 1, so the reached message passes this entry by and
                // receive() does not count it. Its badge comes from the progress message below.
                e->type = 2;
                attainInfo.push_back(e);
            } else if (m->num == 2) {
                auto it = std::find_if(attainInfo.begin(), attainInfo.end(),
                                       [&](const Entry& e) { return e && e->id == m->id; });
                if (it != attainInfo.end()) attainInfo.erase(it);
            }
        }
    } else if (command == s::SAttaintoday_send::CMD) {
        if (auto m = std::dynamic_pointer_cast<s::SAttaintoday_send>(message)) {
            if (auto e = getAttainInfoById(m->id)) {
                e->num = m->num;
                auto row = game::data::Attain::hash.getValue(m->id);
                // The badge lights on the exact count: with a condition of 5, a num of 4 changes
                // the number alone and 5 lights it.
                if (row && row->condition == m->num) setBadge(true);
            } else {
                utils::ZRLogger::warn("没有找到推送每日任务数量ID：", m->id.value);
            }
        }
    }
    // Runs for every command, even when the message had another type, so the loading sign does not
    // stay up.
    com::utils::ShowLoader::remove();
}

}  // namespace game::view::achievement
