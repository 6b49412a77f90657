/*
 * Keeps the player's mails in static state and synchronises them with the server. sendMailList()
 * asks for mails beyond maxId, onList() merges the reply, and refreshViews() sorts and announces
 * the result. Taking items and deleting share deleteId, which names the one mail being acted on
 * until a reply or reconnection releases it. Ids of opened mails live in receiveList and are
 * stored on the device as comma-separated text.
 */
#include "client/game/net/message/MailMessage.h"

#include <algorithm>
#include <chrono>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CDeleteMail.h"
#include "client/game/net/data/c/CGetMailItems.h"
#include "client/game/net/data/c/CMailList.h"
#include "client/game/net/data/s/SDeleteMail.h"
#include "client/game/net/data/s/SGetMailItems.h"
#include "client/game/net/data/s/SMailList.h"
#include "client/game/net/data/s/SMailNotice.h"
#include "client/game/utils/LocalShareManager.h"

using game::utils::LocalShareManager;

namespace game::net::message {

// The fallback counts from the first call, so its values mean something only as differences
// between two readings.
std::int64_t MailMessage::now() {
    if (clock) return clock();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

// Unread mails come first, then those with more life left. A mail with time 100 that arrived 30
// seconds ago has 70 left and sorts after one with 80 that has just arrived. The clock is read
// once so that all comparisons use the same moment.
void MailMessage::sortList() {
    const std::int64_t t = now();
    std::stable_sort(emails.begin(), emails.end(), [t](const MailData& a, const MailData& b) {
        if (a.isRead != b.isRead) return !a.isRead;
        return a.lastTime(t) > b.lastTime(t);
    });
}

bool MailMessage::isMailDialogShown() {
    const auto mail = com::dialog::DialogMgr::classByName("EmailDlg");
    return mail && com::dialog::DialogMgr::instance()->isShow(mail);
}

void MailMessage::sendMailList() {
    // The list is already requested or loaded, so the present one is announced again without
    // asking the server.
    if (isGetServerData) {
        sortList();
        dispatch(UPDATE_MAIL_LIST, emails);
        return;
    }
    // New-mail notices also lead here, and the indicator should not appear over other screens. The
    // false passed to sendMessage() below keeps it from being added regardless.
    if (isMailDialogShown()) showLoader(data::c::CMailList::CMD);
    data::c::CMailList m;
    m.maxId = maxId;
    sendMessage(m, false);
    // Set on sending, not on the reply, so calls made in between do not repeat the request.
    isGetServerData = true;
}

// The guard is shared with sendDeleteMail(): while either action waits for its reply, both are
// ignored.
void MailMessage::sendGetMailItmes(std::int32_t id) {
    if (deleteId != 0) return;
    data::c::CGetMailItems m;
    m.id = id;
    if (GameSocket::instance()->connected()) deleteId = id;
    sendMessage(m);
}

void MailMessage::sendDeleteMail(std::int32_t id) {
    if (deleteId != 0) return;
    data::c::CDeleteMail m;
    m.id = id;
    if (GameSocket::instance()->connected()) deleteId = id;
    sendMessage(m);
}

std::vector<std::int32_t>& MailMessage::getReceiveList() {
    if (!receiveList) {
        // Created before reading, so a missing or non-text value counts as loaded and empty. A
        // null receiveList means not loaded yet.
        receiveList.emplace();
        const engine::Value v = LocalShareManager::getInstance()->get(LocalShareManager::MAIL);
        if (v.isString()) {
            const std::string& s = v.asString();
            std::size_t start = 0;
            // Empty parts and parts that std::stoi rejects are skipped: "3,,x,7" gives 3 and 7. At
            // the last part start becomes size + 1, which ends the loop.
            while (start <= s.size()) {
                std::size_t end = s.find(',', start);
                if (end == std::string::npos) end = s.size();
                const std::string part = s.substr(start, end - start);
                try {
                    if (!part.empty()) receiveList->push_back(std::stoi(part));
                } catch (const std::exception&) {
                }
                start = end + 1;
            }
        }
    }
    return *receiveList;
}

void MailMessage::savetReceiveList() {
    // Saving before the list was loaded would replace the stored ids with nothing.
    if (!receiveList) return;
    std::string text;
    for (std::size_t i = 0; i < receiveList->size(); ++i)
        text += (i ? "," : "") + std::to_string((*receiveList)[i]);
    LocalShareManager::getInstance()->save(LocalShareManager::MAIL, text);
}

// Does not mark the mail itself: isRead must be set before the call for the notice to count it as
// opened. An id other than -1 is also remembered, once, provided the list has been loaded.
void MailMessage::updateNotice(std::int32_t id) {
    isNotice = std::any_of(emails.begin(), emails.end(), [](const MailData& m) { return !m.isRead; });
    if (id != -1 && receiveList) {
        auto& list = *receiveList;
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    }
    dispatch(NOTICE_MAIL, isNotice);
}

void MailMessage::addListenerHandler() {
    on(&MailMessage::onList);
    addHandler(std::to_string(data::s::SMailNotice::CMD), [] {
        // Without this reset sendMailList() would only announce the old list again.
        isGetServerData = false;
        sendMailList();
    });
    on(&MailMessage::onGetItems);
    on(&MailMessage::onDelete);
    addHandler(com::view::EventType::CONNNECT, [] { deleteId = 0; });
}

// Resetting maxId and sendsId together makes the next request start from the beginning and accept
// its mails again. Opened ids not yet saved are lost with receiveList, so saving has to come
// first.
void MailMessage::clear() {
    isGetServerData = false;
    isNotice = false;
    deleteId = 0;
    maxId = 0;
    emails.clear();
    sendsId.clear();
    receiveList.reset();
}

void MailMessage::refreshViews() {
    sortList();
    updateNotice();
    dispatch(UPDATE_MAIL_LIST, emails);
    com::utils::ShowLoader::remove();
}

void MailMessage::onList(data::s::SMailList& m) {
    const auto& read = getReceiveList();
    const std::int64_t t = now();
    for (auto it = m.mail.rbegin(); it != m.mail.rend(); ++it) {
        if (!*it) continue;
        const auto& mail = **it;
        // Raised before the skip below, so expired and repeated mails are not requested again.
        // With maxId 10 and a reply of 12 (time -1) and 11, maxId becomes 12 and only 11 is added.
        if (mail.id > maxId) maxId = mail.id;
        if (std::find(sendsId.begin(), sendsId.end(), mail.id) != sendsId.end() || mail.time < 0) continue;
        MailData d;
        d.id = mail.id;
        d.from = mail.from;
        d.content = mail.content;
        d.time = mail.time;
        d.getTime = t;
        d.isRead = std::find(read.begin(), read.end(), d.id) != read.end();
        for (const auto& item : mail.items)
            if (item) d.items.push_back({item->type, item->num, item->custom});
        emails.push_back(std::move(d));
        sendsId.push_back(mail.id);
    }
    refreshViews();
}

// Drops the mail from the list, the known ids and the opened ids. maxId stays, so the mail is not
// asked for again.
void MailMessage::removePending() {
    if (deleteId == 0) return;
    const std::int32_t id = deleteId;
    std::erase_if(emails, [id](const MailData& m) { return m.id == id; });
    std::erase(sendsId, id);
    if (receiveList) std::erase(*receiveList, id);
    // Released before the events go out, so a listener may start the next action at once.
    deleteId = 0;
    refreshViews();
    dispatch(SELECT_MAIL);
}

void MailMessage::onGetItems(data::s::SGetMailItems& m) {
    switch (m.code.value) {
        case 0:
            removePending();
            addTips("signRewardSucceed");
            break;
        case 1:
            deleteId = 0;
            addTips("getLose");
            break;
        case 3: {
            // Copied before the reset because the search below still needs to know which mail was
            // meant.
            const std::int32_t id = deleteId;
            deleteId = 0;
            bool hero = false;
            for (const auto& mail : emails)
                if (mail.id == id)
                    for (const auto& item : mail.items)
                        if (item.type == 5) hero = true;
            addTips(hero ? "MaxHero" : "clearPack");
            break;
        }
        default:
            // An unknown answer still ends the action, so that a later one is not blocked.
            deleteId = 0;
            break;
    }
}

// A refusal releases the guard but leaves the mail in the list.
void MailMessage::onDelete(data::s::SDeleteMail& m) {
    switch (m.code.value) {
        case 0:
            removePending();
            addTips("deleteSuccess");
            break;
        case 1:
            deleteId = 0;
            addTips("ExpiredMail");
            break;
        default:
            deleteId = 0;
            break;
    }
}

}  // namespace game::net::message
