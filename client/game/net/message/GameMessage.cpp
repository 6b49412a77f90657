/*
 * Decides whether a stage battle may start and leads the player there and back. A start first
 * remembers the scene and dialogs to return to, then checks stamina, the entry item and the
 * nightmare range; it reaches loaderGame directly, after a confirmation, or after the server's
 * nightmare reply. The battle loader, the confirm dialog and the way to town are hooks, so they
 * must be set before those steps can happen. The other methods send the line-up and video requests
 * and pass the replies on as events.
 */
#include "client/game/net/message/GameMessage.h"

#include <algorithm>

#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CEmbattle.h"
#include "client/game/net/data/c/CFbNightmare.h"
#include "client/game/net/data/c/CFbNightmareInfo.h"
#include "client/game/net/data/c/CVideoInfo.h"
#include "client/game/net/data/c/CVideoRank.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SFbNightmare.h"
#include "client/game/net/data/s/SFbNightmareInfo.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "client/game/net/data/s/SVideoRank.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/view/city/CityFace.h"

using game::managers::GameMgr;

namespace game::net::message {

namespace {

// This class's own hook comes first and the one of RoleInfomationMessage is the fallback; with
// neither set the scene stays as it is.
void gotoCity() {
    if (GameMessage::hooks.gotoCity)
        GameMessage::hooks.gotoCity();
    else if (RoleInfomationMessage::hooks.gotoCity)
        RoleInfomationMessage::hooks.gotoCity();
}

}  // namespace

void GameMessage::backToMap(bool dungeon) {
    com::dialog::DialogMgr::instance()->closeAllDialog();
    gotoCity();
    // The map opens last, because closeAllDialog would otherwise close it again.
    com::dialog::DialogMgr::instance()->openByName(dungeon ? "FBMapDialog" : "MainMapDialog");
    game::manager::ZRFunctionManager::executeFunction("stop_city_animatable");
}

void GameMessage::gotoTollgateData(std::int32_t id, std::optional<SceneClass> sceneClass,
                                   std::optional<std::vector<DialogClass>> dialogClass,
                                   std::optional<std::vector<std::any>> param) {
    // The way back is stored before any check, so an attempt that is turned down replaces it too,
    // and omitted arguments clear it.
    cur_sceneClass = std::move(sceneClass);
    cur_dialogClass = std::move(dialogClass);
    cur_param = std::move(param);
    auto row = game::data::TollgateData::hash.getValue(id);
    if (!row) return;
    auto gm = GameMgr::instance();
    // Exactly enough stamina passes: with a cost of 6, a player with 6 goes on and one with 5 gets
    // the purchase step instead.
    if (gm->tired < row->tired) {
        GoodsMessage::onBuyTiredClick();
        return;
    }
    const int pos = row->isFb() ? 2 : 0;
    // A stage with an entry item is settled entirely in this branch and does not reach the
    // nightmare check. If 3 are needed, holding 3 asks for confirmation, while holding 2 leads
    // back to the dungeon map.
    if (auto item = row->castNightmareGoods()) {
        if (game::data::WidgetData::pileByType(item->type) >= item->pile) {
            std::string text = getLangue("cast_nightmare_goods");
            // Only the first '*' is replaced, by count and name such as "3x" and the item's name;
            // a text without one is shown unchanged.
            if (auto p = text.find('*'); p != std::string::npos)
                text.replace(p, 1, std::to_string(item->pile) + "x" + item->name);
            // Captured by value, since the dialog may call this long after the method has
            // returned.
            auto ok = [id, pos] { loaderGame(id, pos); };
            auto close = [] {
                // Closing the dialog in town needs no move. Elsewhere the game type picks the map,
                // and other types stay where they are.
                if (com::scene::SceneMgr::instance()->isScene<view::city::CityFace>()) return;
                const auto type = GameMgr::instance()->game_type;
                if (type == GameMgr::MAIN_LINE)
                    backToMap(false);
                else if (type == GameMgr::FB)
                    backToMap(true);
            };
            if (hooks.confirm)
                hooks.confirm(text, ok, close);
            else
                engine::log::warn("[GameMessage] no confirm dialog for the entry item of stage " +
                                  std::to_string(id));
            return;
        }
        backToMap(true);
        return;
    }
    // The battle does not load here: the server is asked first, and onNightmare loads it on code
    // 0.
    if (isNightmare(id)) {
        getCheckFbNightmareStatus(id);
        return;
    }
    loaderGame(id, pos);
}

// The arguments are taken by value, so the remembered way back is copied before gotoTollgateData
// overwrites it and survives a replay.
void GameMessage::gotoOldTollgateData(std::int32_t id) {
    gotoTollgateData(id, cur_sceneClass, cur_dialogClass, cur_param);
}

// Returns false, with nothing closed, when no scene is remembered. The stored way back is not
// cleared, so it can be used again.
bool GameMessage::gotoTollgateBack() {
    if (!cur_sceneClass || !*cur_sceneClass) return false;
    auto dialogs = com::dialog::DialogMgr::instance();
    dialogs->closeAllDialog();
    com::scene::SceneMgr::instance()->changeScene(*cur_sceneClass);
    if (cur_dialogClass) {
        // Opening a dialog may lead to removeBackDialog, which edits the stored lists; the loop
        // therefore runs over copies.
        const auto classes = *cur_dialogClass;
        const auto params = cur_param.value_or(std::vector<std::any>{});
        // Parameters belong to dialogs by index. With three dialogs and one parameter, the second
        // and third open with an empty value.
        for (std::size_t i = 0; i < classes.size(); ++i)
            dialogs->open(classes[i], i < params.size() ? params[i] : std::any{});
    }
    return true;
}

void GameMessage::removeBackDialog(const DialogClass& dialogClass) {
    if (!cur_dialogClass) return;
    auto& list = *cur_dialogClass;
    auto it = std::find(list.begin(), list.end(), dialogClass);
    if (it == list.end()) return;
    // The index is taken before the erase makes the iterator invalid. It keeps both lists
    // parallel: removing B from {A, B, C} with {1, 2, 3} leaves {A, C} with {1, 3}.
    const auto index = static_cast<std::size_t>(it - list.begin());
    list.erase(it);
    if (cur_param && index < cur_param->size())
        cur_param->erase(cur_param->begin() + static_cast<std::ptrdiff_t>(index));
}

// The scene stays remembered, so gotoTollgateBack still changes to it but opens no dialogs.
void GameMessage::removeBackAllDialog() {
    if (cur_dialogClass) cur_dialogClass->clear();
    if (cur_param) cur_param->clear();
}

void GameMessage::loaderGame(std::int32_t id, int pos) {
    com::utils::ShowLoader::add();
    if (hooks.loadBattle)
        hooks.loadBattle(id, pos);
    else
        engine::log::warn("[GameMessage] no battle loader for stage " + std::to_string(id));
}

void GameMessage::sendEmBattle() {
    auto heroes = managers::HeroDataMgr::instance();
    const auto seated = heroes->getOnBattleHero();
    // A negative maximum is raised to 0 first, because converted to an unsigned size it would
    // become huge and lift the limit.
    const auto max = static_cast<std::size_t>(std::max(0, heroes->seatMax()));
    data::c::CEmbattle m;
    for (std::size_t i = 0; i < seated.size() && i < max; ++i) {
        if (!seated[i]) continue;
        auto p = std::make_shared<data::vo::HeroPosition>();
        p->id = seated[i]->id;
        // The position sent is the hero's own seat and not the loop index, so skipped null entries
        // do not shift anyone.
        p->position = seated[i]->seat;
        m.heroes.push_back(p);
    }
    sendMessage(m);
}

void GameMessage::sendBattleRank(std::int32_t tollgateId) {
    data::c::CVideoRank m;
    m.tollgateid = tollgateId;
    sendMessage(m);
}

void GameMessage::sendBattleRankVideoInfo(std::int32_t videoId, std::int32_t tollgateId) {
    data::c::CVideoInfo m;
    m.tollgateid = tollgateId;
    m.id = videoId;
    sendMessage(m);
}

void GameMessage::getFbNightmareInfo() {
    sendMessage(data::c::CFbNightmareInfo{});
}

void GameMessage::getCheckFbNightmareStatus(std::int32_t id) {
    // The id is kept for onNightmare, which otherwise has only a code to go by; 0 means no check
    // is pending.
    nightMare_id = GameSocket::instance()->connected() ? id : 0;
    data::c::CFbNightmare m;
    m.id = id;
    sendMessage(m);
}

void GameMessage::addListenerHandler() {
    // The line-up and video info replies are registered under their command numbers with handlers
    // that do nothing.
    addHandler(std::to_string(data::s::SEmbattle::CMD), [] {});
    on(&GameMessage::onVideoRank);
    addHandler(std::to_string(data::s::SVideoInfo::CMD), [] {});
    on(&GameMessage::onNightmareInfo);
    on(&GameMessage::onNightmare);
}

// Turns the first three entries into exactly three places, weakest first, with equal powers
// keeping their order. Powers {900, null, 700} become 700 with index 2, 900 with index 0, and one
// empty place.
void GameMessage::onVideoRank(data::s::SVideoRank& m) {
    std::vector<VideoPlace> filled;
    for (std::size_t i = 0; i < 3 && i < m.videoRankInfo.size(); ++i) {
        const auto& e = m.videoRankInfo[i];
        if (!e) continue;
        filled.push_back({e->name, e->power, e->picture, static_cast<int>(i)});
    }
    std::stable_sort(filled.begin(), filled.end(),
                     [](const VideoPlace& a, const VideoPlace& b) { return a.power < b.power; });
    std::vector<std::optional<VideoPlace>> places(filled.begin(), filled.end());
    places.resize(3);
    dispatch("72", places);
}

void GameMessage::onNightmareInfo(data::s::SFbNightmareInfo& m) {
    for (const auto& info : m.nightmareInfo) {
        if (!info) continue;
        auto row = game::data::TollgateData::hash.getValue(info->id);
        if (!row) continue;
        row->nightmare_star = info->star;
        // The linked row gets the same star, so both show the same result whichever one a view
        // reads. The event follows once, after all entries.
        if (auto twin = row->nightmareData()) twin->nightmare_star = info->star;
    }
    dispatch("8_2");
}

void GameMessage::onNightmare(data::s::SFbNightmare& m) {
    // Taken and cleared before the code is read, so a refusal leaves nothing pending and a
    // repeated reply cannot load the battle twice.
    const std::int32_t id = nightMare_id;
    nightMare_id = 0;
    switch (m.code.value) {
        case 0:
            if (id > 0) loaderGame(id, 0);
            break;
        case 1:
            addTips("nightmare1");
            break;
        case 2:
            addTips("nightmare2");
            break;
        case 3:
            addTips("nightmare3");
            break;
        default:
            com::utils::RollTips::add(getLangue("codeError") + std::to_string(m.code.value));
            break;
    }
}

}  // namespace game::net::message
