/*
 * Turns chat pushes into stored lines and tells the views about them. handleNotification passes
 * each message to a handler by its type; onChat builds the line, filters it, stores it under its
 * channel within the cap, and only then calls the marquee hooks and the panel event. The map is
 * keyed by the channel number as text. The static getters read the store that instance() finds,
 * and merged lists are ordered by time and arrival number.
 */
#include "client/game/managers/ZRMessageInfoManager.h"

#include <algorithm>
#include <chrono>

#include "client/com/langue/Langue.h"
#include "client/com/langue/WordFilter.h"
#include "client/com/mvc/INotification.h"
#include "client/com/utils/RollTips.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SGet_game_horn.h"
#include "client/game/net/message/Message.h"
#include "client/game/utils/ZRLogger.h"

namespace game::managers {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using net::message::Message;

// The holder is asked on every call, so its store takes over as soon as it exists; lines kept in
// the fallback store are not moved across.
std::shared_ptr<ZRMessageInfoManager> ZRMessageInfoManager::instance() {
    if (auto holder = ZRSingleManager::instance())
        if (auto m = std::dynamic_pointer_cast<ZRMessageInfoManager>(holder->messageInfoManager)) return m;
    return unheld<ZRMessageInfoManager>("ZRMessageInfoManager");
}

// A factory that is already set is left in place.
void ZRMessageInfoManager::install() {
    ZRTollgateInfoManager::installHub();
    if (!ZRSingleManager::factories.message)
        ZRSingleManager::factories.message = [] { return ZRDataInfoManager::create<ZRMessageInfoManager>(); };
}

std::size_t ZRMessageInfoManager::capOf(int type) {
    return type == MSG_HORN || type == MSG_SYSTEMNOTICE ? MAX_MSG_NUM : MAX_CHAT_NUM;
}

// Uses find, so asking for an unused channel does not create its list. The vector is a copy, but
// the lines in it are shared with the store.
std::vector<ZRMessageInfoManager::Line> ZRMessageInfoManager::getTypeMessages(int type) {
    const auto& m = instance()->map;
    auto it = m.find(std::to_string(type));
    return it == m.end() ? std::vector<Line>{} : it->second;
}

namespace {
// std::sort does not keep equal elements in order, so lines of the same millisecond need the
// serial to stay in arrival order.
void byTime(std::vector<ZRMessageInfoManager::Line>& lines) {
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a->time != b->time ? a->time < b->time : a->serial < b->serial;
    });
}
}  // namespace

// Lists are joined channel by channel and therefore need sorting afterwards.
std::vector<ZRMessageInfoManager::Line> ZRMessageInfoManager::getMessages() {
    std::vector<Line> out;
    for (const auto& [key, lines] : instance()->map)
        if (key != std::to_string(MSG_SYSTEMNOTICE)) out.insert(out.end(), lines.begin(), lines.end());
    byTime(out);
    return out;
}

std::vector<ZRMessageInfoManager::Line> ZRMessageInfoManager::getValues() const {
    std::vector<Line> out;
    for (const auto& [key, lines] : map) out.insert(out.end(), lines.begin(), lines.end());
    byTime(out);
    return out;
}

// serial_ keeps counting, so arrival numbers are not reused after a clear.
void ZRMessageInfoManager::clears() {
    map.clear();
}

// Filled only while empty, because pushProcotol throws on a repeated command and this may be
// called again.
std::vector<std::string> ZRMessageInfoManager::listNotificationName() {
    if (downProcotols.empty()) {
        pushProcotol(net::data::s::SChatSend::CMD);
        pushProcotol(net::data::s::SChat::CMD);
        pushProcotol(net::data::s::SGet_game_horn::CMD);
    }
    return downProcotols;
}

void ZRMessageInfoManager::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    if (auto m = Message::messageOf<net::data::s::SChat>(body))
        onChat(*m);
    else if (auto h = Message::messageOf<net::data::s::SGet_game_horn>(body))
        onHorn(*h);
    else if (auto s = Message::messageOf<net::data::s::SChatSend>(body))
        onSend(*s);
}

void ZRMessageInfoManager::onChat(const net::data::s::SChat& m) {
    const std::string& content = m.content;
    // Console commands travel as world lines; they are never shown.
    if (!content.empty() && content[0] == '#') return;
    const int type = m.type.value;
    if (type < MSG_WORLD || type > MSG_SOCIETY) {
        // The channel's list is made, empty; the line itself is refused.
        map[std::to_string(type)];
        utils::ZRLogger::error("[ZRChatMaxComponent.onRefreshChatPanel]Can't Find The Msg Type!");
    }
    auto line = std::make_shared<ZRMessageInfo>();
    const std::string prefix = m.attr.value > 0
                                   ? com::langue::Langue::getLangue("vip") + std::to_string(m.attr.value)
                                   : std::string();
    std::string name = prefix + m.name;
    line->content = content;
    // Puts the VIP prefix before the first mention of the sender in the text: with prefix "VIP3",
    // "Ann won" becomes "VIP3Ann won". An empty name is excluded because find would match it at
    // position 0.
    if (!prefix.empty() && !m.name.empty()) {
        auto at = line->content.find(m.name);
        if (at != std::string::npos) line->content.replace(at, m.name.size(), name);
    }
    line->attr = m.attr.value;
    line->id = m.id.value;
    line->time = clock ? clock()
                       : static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now().time_since_epoch())
                                                 .count());
    line->serial = ++serial_;
    // Without a VIP prefix, an empty name or one that is just the id is replaced: the player gets
    // the first text of the list, and id 42 gets the second text followed by 42.
    if (name.empty() || std::to_string(m.id.value) == name) {
        const auto names = com::langue::Langue::getLans("chat_player_name");
        auto entry = [&names](std::size_t i) { return i < names.size() ? names[i] : std::string(); };
        name = m.id.value == GameMgr::instance()->uid ? entry(0) : entry(1) + std::to_string(m.id.value);
    }
    line->name = name;
    line->type = static_cast<std::uint8_t>(type);
    // Filtering comes after the name replacement, so it sees the final text.
    line->content = com::langue::WordFilter::instance()->filter(line->content);
    auto& list = map[std::to_string(type)];
    // Added before trimming, so the new line counts towards the cap: the 101st world line pushes
    // out the oldest.
    list.push_back(line);
    while (list.size() > capOf(type)) list.erase(list.begin());

    // Hooks and panel receive the same object that is stored, not a copy.
    if (type == MSG_HORN && openHorn) openHorn(line);
    if (type == MSG_SYSTEMNOTICE && openSystem) openSystem(line);
    const int shown = shownChannel ? shownChannel() : 0;
    // System lines reach the panel only while the dialog shows that channel; without a
    // shownChannel hook the value is 0 and they stop here.
    if (type == MSG_SYSTEMNOTICE && shown != MSG_SYSTEMNOTICE) return;
    ZRFunctionManager::executeFunction(ZRGlobalDef::REFRESH_CHAT_PANEL, line);
}

// The count is stored before the event, which carries no payload, so listeners can read it from
// GameMgr.
void ZRMessageInfoManager::onHorn(const net::data::s::SGet_game_horn& m) {
    GameMgr::instance()->horn = m.horn;
    ZRFunctionManager::executeFunction(ZRGlobalDef::REFRESH_HORN_NUM);
}

void ZRMessageInfoManager::onSend(const net::data::s::SChatSend& m) {
    const int code = m.code.value;
    // Codes 1 to 4 map to the texts "chat1" to "chat4"; other codes show nothing.
    if (code >= 1 && code <= 4) com::utils::RollTips::addLangue("chat" + std::to_string(code));
}

}  // namespace game::managers
