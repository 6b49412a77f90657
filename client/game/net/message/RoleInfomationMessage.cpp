/*
 * Sends the player's requests and copies the server's replies into GameMgr and the data tables,
 * then raises events or opens dialogs for the screens. Some replies are read together with what
 * was asked, so the senders leave static notes (my_photo_id, sendMessageList, pendingArena) that
 * the handlers consume. At start-up onLogin stores the progress value, and onRetrieveAll later
 * acts on it, sends the follow-up requests and goes to the town. A charge receipt stays in local
 * storage until onDiamondShop gets a code that settles it.
 */
#include "client/game/net/message/RoleInfomationMessage.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/data/FBCDData.h"
#include "client/game/data/VipData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/ReconnectDlg.h"
#include "client/game/net/data/c/CAllgoods.h"
#include "client/game/net/data/c/CClientInfoStore.h"
#include "client/game/net/data/c/CColiseumRegister.h"
#include "client/game/net/data/c/CPayDouble.h"
#include "client/game/net/data/c/CRolePictrue.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/c/CVipInfo.h"
#include "client/game/net/data/c/CVipPrize.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SClientInfoStore.h"
#include "client/game/net/data/s/SColiseumRegister.h"
#include "client/game/net/data/s/SDiamondshop.h"
#include "client/game/net/data/s/SGet_all_hero.h"
#include "client/game/net/data/s/SGet_game_data.h"
#include "client/game/net/data/s/SGet_tired.h"
#include "client/game/net/data/s/SNewNotice.h"
#include "client/game/net/data/s/SPayDouble.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "client/game/net/data/s/SRolePictrue.h"
#include "client/game/net/data/s/SSendDuzData.h"
#include "client/game/net/data/s/SSend_sign.h"
#include "client/game/net/data/s/SSign.h"
#include "client/game/net/data/s/SVipInfo.h"
#include "client/game/net/data/s/SVipPrize.h"
#include "client/game/net/data/s/SVipSend.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/PhoneDevice.h"
#include "engine/codec/Md5.h"

using game::common::Constants;
using game::managers::GameMgr;
using game::utils::LocalShareManager;

namespace game::net::message {

namespace {

// Empty pieces are kept: "3,,7" gives "3", "" and "7", and an empty text gives one empty piece.
std::vector<std::string> splitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(',', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool socketUp() {
    return GameSocket::instance()->connected();
}

// Fills the first placeholder in a language text; a text without a star comes back unchanged, and
// further stars stay.
std::string replaceFirstStar(std::string text, const std::string& value) {
    if (auto p = text.find('*'); p != std::string::npos) text.replace(p, 1, value);
    return text;
}

// The level is the row index. A level below zero or past the table gives null, so callers must
// check the result before reading it.
std::shared_ptr<game::data::VipData> vipRow(int level) {
    const auto& list = game::data::VipData::list;
    if (level >= 0 && static_cast<std::size_t>(level) < list.size())
        return list[static_cast<std::size_t>(level)];
    return nullptr;
}

void showMessage(const std::string& text) {
    if (RoleInfomationMessage::hooks.showMessage)
        RoleInfomationMessage::hooks.showMessage(text);
    else if (GameSocket::hooks.openMessageDialog)
        GameSocket::hooks.openMessageDialog(text);
    else
        ReconnectDlg::show(text);
}

bool engineRunning() {
    return RoleInfomationMessage::hooks.isEngineRunning ? RoleInfomationMessage::hooks.isEngineRunning()
                                                        : com::view::ViewRuntime::started;
}

}  // namespace

void RoleInfomationMessage::sendGetAllGoods() {
    data::c::CAllgoods m;
    m.type = 1;
    sendMessage(m);
}

// A null value is a different request from an empty string: null sends type 3 without setting a
// value, while an empty string sends type 1.
void RoleInfomationMessage::sendeSaveRoleInfo(int key, const std::string* value) {
    data::c::CClientInfoStore m;
    m.type = value ? 1 : 3;
    m.key = key;
    if (value) m.value = *value;
    const bool up = socketUp();
    sendMessage(m);
    // A dropped request gets no reply: its key must not take the next one's.
    if (up) sendMessageList.push_back(key);
}

// Type 2 reads a value back. The key is queued here too, because onClientInfo matches replies to
// keys purely by order, whether they answer a read or a save.
void RoleInfomationMessage::sendeGetSaveRoleInfo(int key) {
    data::c::CClientInfoStore m;
    m.type = 2;
    m.key = key;
    const bool up = socketUp();
    sendMessage(m, false);
    if (up) sendMessageList.push_back(key);
}

// One portrait change can be in flight: a my_photo_id of zero or more means a reply is awaited,
// and further calls are dropped until onRolePicture or onReconnected sets it back to -1.
void RoleInfomationMessage::sendeHeroPhoto(std::int32_t pictureId) {
    if (pictureId == 0 || my_photo_id >= 0) return;
    data::c::CRolePictrue m;
    m.id = pictureId;
    // With the connection down no reply would release the id, so it is not recorded; otherwise
    // later portrait changes would be blocked until a reconnect.
    if (!socketUp()) {
        sendMessage(m);
        return;
    }
    my_photo_id = pictureId;
    sendMessage(m);
}

void RoleInfomationMessage::sendGetVipInfo() {
    sendMessage(data::c::CVipInfo{}, false);
}

void RoleInfomationMessage::sendGetVipReward() {
    sendMessage(data::c::CVipPrize{});
}

void RoleInfomationMessage::sendArenaRegister(const std::string& name, std::int32_t picture) {
    // The player model takes the name and portrait once the server has accepted them.
    pendingArena = {name, picture};
    data::c::CColiseumRegister m;
    m.name = name;
    m.picture = picture;
    sendMessage(m);
}

void RoleInfomationMessage::sendDiamondDouble() {
    sendMessage(data::c::CPayDouble{});
}

// The order of the parts matters: sid 7, key "ab", user "bob" and rand 42 hash the text
// "7abbob42".
std::string RoleInfomationMessage::receiptSignature(int sid, const std::string& key, const std::string& user,
                                                    std::int64_t rand) {
    return engine::Md5::hex(std::to_string(sid) + key + user + std::to_string(rand));
}

void RoleInfomationMessage::addListenerHandler() {
    on(&RoleInfomationMessage::onTired);
    on(&RoleInfomationMessage::onSendSign);
    addHandler(std::to_string(data::s::SNewNotice::CMD), [] { GameMgr::instance()->hasNotice = true; });
    on(&RoleInfomationMessage::onRolePicture);
    on(&RoleInfomationMessage::onClientInfo);
    on(&RoleInfomationMessage::onVipInfo);
    // Nothing in this push is read; it causes a fresh VIP request, and onVipInfo then updates the
    // model.
    addHandler(std::to_string(data::s::SVipSend::CMD), [] { sendGetVipInfo(); });
    on(&RoleInfomationMessage::onVipPrize);
    on(&RoleInfomationMessage::onArenaRegister);
    on(&RoleInfomationMessage::onDiamondShop);
    addHandler(com::view::EventType::CONNNECT, [this] { onReconnected(); });
    on(&RoleInfomationMessage::onGameData);
    on(&RoleInfomationMessage::onRetrieveAll);
    on(&RoleInfomationMessage::onLogin);
    on(&RoleInfomationMessage::onAllGoods);
    on(&RoleInfomationMessage::onAllHero);
    on(&RoleInfomationMessage::onPayDouble);
    on(&RoleInfomationMessage::onSign);
    on(&RoleInfomationMessage::onDuzData);
}

// A portrait reply lost with the old connection would leave my_photo_id set and block
// sendeHeroPhoto, so it is released here. Stale queued keys would shift later replies onto wrong
// keys.
void RoleInfomationMessage::onReconnected() {
    my_photo_id = -1;
    // Replies to requests of the old connection never come.
    sendMessageList.clear();
    sendGetAllGoods();
}

void RoleInfomationMessage::onTired(data::s::SGet_tired& m) {
    GoodsMessage::buy_tired_count = m.num;
    auto gm = GameMgr::instance();
    gm->tired = m.tired;
    gm->time = m.time;
    dispatch(com::view::EventType::UPDATE_TIRED);
}

void RoleInfomationMessage::onSendSign(data::s::SSend_sign& m) {
    GameMgr::instance()->sign_reward = m.code;
}

// The id is taken before the reset because the success branch needs it, and the reset comes before
// the switch so that a refused or unknown code also allows the next change.
void RoleInfomationMessage::onRolePicture(data::s::SRolePictrue& m) {
    const std::int32_t id = my_photo_id;
    my_photo_id = -1;
    switch (m.code.value) {
        case 0:
            addTips("replaceAvatarSuccess");
            GameMgr::instance()->picture = id;
            dispatch("upHeroPhoto", id);
            break;
        case 1:
            addTips("ArenaToContinueTheGame");
            break;
        case 127:
            addTips("operatorError");
            break;
        default:
            break;
    }
}

// Takes the oldest queued key for this reply, which relies on replies arriving in request order.
// Each matched reply uses up one key, even when nothing is done with it. With keys 5 and 1 queued,
// the first reply belongs to 5 and is ignored, and the second belongs to 1 and updates the passed
// list.
void RoleInfomationMessage::onClientInfo(data::s::SClientInfoStore& m) {
    if (sendMessageList.empty()) {
        engine::log::warn("[RoleInfomationMessage] client value reply without a request");
        return;
    }
    const int key = sendMessageList.front();
    sendMessageList.pop_front();
    // An empty value is skipped, since splitComma would turn it into a list holding one empty
    // entry.
    if (key == 1 && !m.custom.empty()) {
        game::data::FBCDData::updatePassFbList(splitComma(m.custom));
        dispatch(com::view::EventType::UPDATE_PASS_FB);
    }
}

void RoleInfomationMessage::onVipInfo(data::s::SVipInfo& m) {
    auto gm = GameMgr::instance();
    const int lev = m.lev;
    // Must run before gm->vip is overwritten. onGameData also sets that level, so a VIP reply
    // repeating it shows no tip.
    if (lev != gm->vip && lev > 0)
        com::utils::RollTips::add(replaceFirstStar(getLangue("upgrade_vip"), std::to_string(lev)));
    gm->vip = lev;
    if (!gm->vipData) gm->vipData = std::make_shared<game::data::VipData>();
    auto& v = *gm->vipData;
    v.tired_buy = m.tired;
    v.jingji_buy = m.coli_buy;
    v.fb_buy = m.fb_buy;
    v.diamond = m.diamond;
    v.id = lev;
    v.free = m.free;
    v.chat = m.chattime;
    v.dayPrize = m.prize;
    v.fast = m.fast;
    v.baseVip = vipRow(lev);
    // A level without a table row keeps the former chat time, which may be the one from
    // onGameData.
    if (v.baseVip) gm->chatTime = v.baseVip->chat;
    dispatch(com::view::EventType::UPDATE_VIP, gm->vipData);
}

void RoleInfomationMessage::onVipPrize(data::s::SVipPrize& m) {
    switch (m.code.value) {
        case 0:
            addTips("signRewardSucceed");
            break;
        case 1:
            addTips("alreadyUse");
            break;
        case 3:
            addTips("packFulls");
            break;
        case 127:
            addTips("codeError");
            break;
        default:
            break;
    }
    sendGetVipInfo();
}

void RoleInfomationMessage::onArenaRegister(data::s::SColiseumRegister& m) {
    auto gm = GameMgr::instance();
    // Emptied for both outcomes, so a refused name and portrait cannot be applied by a later
    // answer.
    const auto pending = std::exchange(pendingArena, {});
    if (m.code == 0) {
        if (pending) {
            gm->arenaname = pending->first;
            gm->picture = pending->second;
        }
        auto mgr = com::dialog::DialogMgr::instance();
        if (auto c = com::dialog::DialogMgr::classByName("ArenaCreateNameDlg")) mgr->deleteDlg(c);
        mgr->openByName("ArenaDialog");
        dispatch("upHeroPhoto", gm->picture);
        return;
    }
    addTips(m.code == 1 ? "nameUse" : "Not_Complete_level_umber");
}

// Codes 0 and 1 settle the purchase, so the stored receipt is cleared and onRetrieveAll has
// nothing to send again. Other codes keep it, and the next retrieve-all reply submits it once
// more.
void RoleInfomationMessage::onDiamondShop(data::s::SDiamondshop& m) {
    auto store = LocalShareManager::getInstance();
    if (m.code == 0) {
        store->clear(LocalShareManager::CHARGE);
        if (engineRunning())
            showMessage(getLangue("buyDiamondSuccess"));
        else
            buyDiamondSuccess = true;
    } else if (m.code == 1) {
        store->clear(LocalShareManager::CHARGE);
    } else if (engineRunning()) {
        showMessage(getLangue("buyDiamondFail"));
    }
}

// Fills the model from one snapshot and raises no event itself. In vipData just the table row is
// set; the bought counts wait for onVipInfo.
void RoleInfomationMessage::onGameData(data::s::SGet_game_data& m) {
    auto gm = GameMgr::instance();
    gm->diamond = m.diamond;
    gm->coin = m.coin;
    gm->tollgateID = m.tollgateid;
    gm->bagequ = m.bagequ;
    gm->bagmat = m.bagmat;
    gm->bagprop = m.bagprop;
    gm->arenaname = m.arenaname;
    gm->picture = m.picture;
    gm->star = m.lucknum;
    gm->horn = m.horn;
    gm->chatTime = m.chattime;
    gm->tired = m.tired;
    gm->rankLevel = m.level;
    gm->code = m.verify;
    gm->hero_gridCount = m.herotab;
    gm->vip = m.viplev;
    gm->firstpay = m.firstpay;
    gm->tollgateprize = m.tollgateprize;
    if (!gm->vipData) gm->vipData = std::make_shared<game::data::VipData>();
    gm->vipData->baseVip = vipRow(gm->vip);
}

// isCreate must already hold the value from onLogin: 2 or more reports a successful login and
// closes the dialogs, 1 asks for a new role, and 0 does neither. The follow-up requests go out in
// each case, and the town hook runs last.
void RoleInfomationMessage::onRetrieveAll(data::s::SRetrieveAllData&) {
    if (isCreate >= 2) {
        addTips("loginSuccess");
        com::dialog::DialogMgr::instance()->closeAllDialog();
    } else if (isCreate == 1) {
        ConnectMessage::sendCreateRole();
    }
    MailMessage::sendMailList();
    GameMessage::getFbNightmareInfo();
    sendGetVipInfo();
    sendDiamondDouble();
    // A receipt left over from a purchase that onDiamondShop has not settled is submitted again; a
    // missing or empty entry is skipped.
    const engine::Value receipt = LocalShareManager::getInstance()->get(LocalShareManager::CHARGE);
    if (receipt.isString() && !receipt.asString().empty())
        sdk::PhoneDevice::sendDiamondShop(receipt.asString());
    sendMessage(data::c::CSign{});
    TaskMessage::requestTask();
    if (hooks.gotoCity) hooks.gotoCity();
}

void RoleInfomationMessage::onLogin(data::s::SQOTALogin& m) {
    isCreate = m.progress;
}

void RoleInfomationMessage::onAllGoods(data::s::SAllgoods& m) {
    if (m.type != 1) return;
    game::data::WidgetData::createPropsFrom(std::vector(m.props.begin(), m.props.end()));
    game::data::WidgetData::createEquipFrom(std::vector(m.equip.begin(), m.equip.end()));
}

void RoleInfomationMessage::onAllHero(data::s::SGet_all_hero& m) {
    managers::HeroDataMgr::instance()->initFrom(m.heroes);
}

// Values pair with shop rows by position, up to the shorter list: 3 values for 5 rows reach rows 0
// to 2 and leave rows 3 and 4 as they were.
void RoleInfomationMessage::onPayDouble(data::s::SPayDouble& m) {
    auto& list = game::data::DiamondShopData::list;
    for (std::size_t i = 0; i < m.doubleids.size() && i < list.size(); ++i)
        if (list[i]) list[i]->double_ = m.doubleids[i];
    dispatch(com::view::EventType::UPDATE_DIAMOND_DOUBLE);
}

// One day with state 1 is enough to open the reward dialog. A running guide suppresses it; this
// class's hook is asked first, and the socket's hook counts only when this one is unset.
void RoleInfomationMessage::onSign(data::s::SSign& m) {
    bool claimable = false;
    for (const auto& d : m.days)
        if (d && d->state == 1) claimable = true;
    const bool guide = hooks.isGuideRunning
                           ? hooks.isGuideRunning()
                           : (GameSocket::hooks.isGuideRunning && GameSocket::hooks.isGuideRunning());
    if (!claimable || guide) return;
    // The dialog may outlive this call, and m is just a reference, so it gets its own shared copy.
    auto copy = std::make_shared<data::s::SSign>(m);
    com::dialog::DialogMgr::instance()->openByName("LoginRewardDlg",
                                                   std::shared_ptr<com::net::DataBase>(copy));
}

void RoleInfomationMessage::onDuzData(data::s::SSendDuzData& m) {
    std::vector<std::pair<int, int>> list;
    for (const auto& d : m.list)
        if (d) list.emplace_back(d->id, d->value);
    if (hooks.changeStatues) hooks.changeStatues(list);
}

}  // namespace game::net::message
