/*
 * Sends the hero and equipment requests and applies the server's replies to the local hero and
 * item data. The replies for seats, quality, stars, dismissal and sales are applied to whatever
 * curr_hero or sell_widget holds, so a sender stores its subject there before the message goes out
 * and the handler releases it afterwards. The subject is stored only while the socket is
 * connected, because a set curr_hero or sell_widget blocks the senders that test it until a reply
 * or a new connection clears it. Handlers turn reply codes into tips and tell the views through
 * events.
 */
#include "client/game/net/message/EquipMessage.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/StrengthenData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CEmbed.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/net/data/c/CHeroDismissal.h"
#include "client/game/net/data/c/CHeroStar.h"
#include "client/game/net/data/c/CHeroTab.h"
#include "client/game/net/data/c/COversellItem.h"
#include "client/game/net/data/c/CPurge.h"
#include "client/game/net/data/c/CSetEquip.h"
#include "client/game/net/data/c/CStrengthenCD.h"
#include "client/game/net/data/c/CUnembed.h"
#include "client/game/net/data/s/SEmbed.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/data/s/SHeroDismissal.h"
#include "client/game/net/data/s/SHeroStar.h"
#include "client/game/net/data/s/SHeroTab.h"
#include "client/game/net/data/s/SOversellItem.h"
#include "client/game/net/data/s/SPurge.h"
#include "client/game/net/data/s/SSetEquip.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/data/s/SStrengthenCD.h"
#include "client/game/net/data/s/SUnembed.h"

using game::data::HeroData;
using game::data::WidgetData;
using game::managers::HeroDataMgr;

namespace game::net::message {

namespace {

// Maps a seat number to the matching field inside the hero, so the result is valid only as long as
// that hero lives. Seats outside 1 to 5 give null; onSetEquip dereferences without a test because
// its loop stays within that range.
std::int32_t* seatField(HeroData& hero, int seat) {
    switch (seat) {
        case 1:
            return &hero.seat1;
        case 2:
            return &hero.seat2;
        case 3:
            return &hero.seat3;
        case 4:
            return &hero.seat4;
        case 5:
            return &hero.seat5;
        default:
            return nullptr;
    }
}

// Senders ask this before they store pending state: a request without a connection gets no reply
// that could clear it again.
bool socketUp() {
    return GameSocket::instance()->connected();
}

void playSound(const std::string& name) {
    com::sound::SoundManager::instance()->playSound(name);
}

// Builds the text for codes without a tip of their own: code 9 gives the translated key followed
// by ",code:9".
std::string codeText(const std::string& key, int code) {
    return Message::getLangue(key) + ",code:" + std::to_string(code);
}

}  // namespace

// Ends the pending equip request. Hero and seat changes go together: a leftover hero would make
// both equip senders return early, and leftover changes would be applied with the next successful
// reply.
void EquipMessage::clearEquipRequest() {
    curr_hero.reset();
    autoEquipList.fill(std::nullopt);
}

// Asks for one item in one seat. While curr_hero is set the call is dropped without a tip, since
// the reply handler can only tell one pending hero apart. The seat range also keeps the index
// inside the six-slot array, whose slot 0 stays unused.
void EquipMessage::sendReplaceEquip(int seat, const std::shared_ptr<HeroData>& hero, std::int32_t equipId) {
    if (curr_hero || !hero || seat < 1 || seat > 5) return;
    data::c::CSetEquip m;
    auto vo = std::make_shared<data::vo::AotoEquipVO>();
    vo->heroID = hero->id;
    vo->seat = seat;
    vo->equipID = equipId;
    m.aotoEquipVO.push_back(vo);
    if (socketUp()) {
        // The change is kept here and not applied yet; onSetEquip writes it to the hero once the
        // server answers with code 0.
        autoEquipList[static_cast<std::size_t>(seat)] = SeatChange{hero->id, seat, equipId};
        curr_hero = hero;
    }
    sendMessage(m);
}

// Puts the best item into up to five seats with a single request. Index i of seatItems stands for
// seat i + 1, and null entries leave their seat alone. If better items turn up at indexes 0 and 2,
// the message carries two changes, for seats 1 and 3.
void EquipMessage::sendAutoEquip(const std::shared_ptr<HeroData>& hero,
                                 const std::vector<std::shared_ptr<WidgetData>>& seatItems) {
    if (curr_hero || !hero) return;
    autoEquipList.fill(std::nullopt);
    data::c::CSetEquip m;
    for (std::size_t i = 0; i < seatItems.size() && i < 5; ++i) {
        const auto& entry = seatItems[i];
        if (!entry) continue;
        const int seat = static_cast<int>(i) + 1;
        auto best = entry->getBestEquipByHero(*hero);
        // When the best item is the entry itself, there is nothing to change, so the seat is left
        // out of the request.
        if (!best || best->id == entry->id) continue;
        auto vo = std::make_shared<data::vo::AotoEquipVO>();
        vo->equipID = best->id;
        vo->heroID = hero->id;
        vo->seat = seat;
        m.aotoEquipVO.push_back(vo);
        autoEquipList[static_cast<std::size_t>(seat)] = SeatChange{hero->id, seat, best->id};
    }
    // With no change at all the player gets a tip and nothing is sent; curr_hero stays empty, so
    // the next request is not held up.
    if (m.aotoEquipVO.empty()) {
        addTips("noreplceEquip");
        autoEquipList.fill(std::nullopt);
        return;
    }
    // The changes were recorded during the loop, before the connection was known, so without one
    // they are taken back here.
    if (socketUp())
        curr_hero = hero;
    else
        autoEquipList.fill(std::nullopt);
    sendMessage(m);
}

// The message takes a list of ids, filled here with one. No pending state is kept, because the
// reply brings its own entries.
void EquipMessage::sendForgeGoods(std::int32_t id) {
    data::c::CForge m;
    auto vo = std::make_shared<data::vo::forgeIds>();
    vo->id = id;
    m.ids.push_back(vo);
    sendMessage(m);
}

// An id of 0 means no item and sends nothing. Several of these requests may be open at once, which
// is why they queue up instead of blocking each other.
void EquipMessage::sendStrengthenCD(std::int32_t equipId) {
    if (equipId == 0) return;
    data::c::CStrengthenCD m;
    m.equid = equipId;
    // Sent while disconnected, it reports the lost connection and no reply will come.
    if (socketUp()) strengthenCDList.push_back(equipId);
    sendMessage(m, false);
}

// Nothing is remembered for the gem requests: onEmbed and onUnembed need only the reply code.
void EquipMessage::sendInputGem(std::int32_t equipId, std::int32_t gemId) {
    data::c::CEmbed m;
    m.equid = equipId;
    m.gemid = gemId;
    sendMessage(m);
}

void EquipMessage::sendUnGem(std::int32_t equipId, std::int32_t gemId) {
    data::c::CUnembed m;
    m.equid = equipId;
    m.gemid = gemId;
    sendMessage(m);
}

void EquipMessage::sendJinjieMessage(const std::shared_ptr<HeroData>& hero) {
    if (!hero) return;
    data::c::CPurge m;
    m.heroid = hero->id;
    // Without a connection this becomes null instead of the hero, so the equip senders are not
    // left waiting for a reply.
    curr_hero = socketUp() ? hero : nullptr;
    sendMessage(m);
}

void EquipMessage::sendStarMessage(const std::shared_ptr<HeroData>& hero) {
    if (!hero) return;
    data::c::CHeroStar m;
    m.heroid = hero->id;
    curr_hero = socketUp() ? hero : nullptr;
    sendMessage(m);
}

// The hero stays in the local data until onDismissal receives code 0; a refusal therefore has
// nothing to undo.
void EquipMessage::sendDissolutionMessage(const std::shared_ptr<HeroData>& hero) {
    if (!hero) return;
    data::c::CHeroDismissal m;
    m.id = hero->id;
    curr_hero = socketUp() ? hero : nullptr;
    sendMessage(m);
}

void EquipMessage::sendDBuyHeroGridMessage() {
    sendMessage(data::c::CHeroTab{});
}

// One sale at a time: sell_widget is both the guard and the item that onSell hands to its
// listeners. A second call before the reply is ignored.
void EquipMessage::sendSellGoods(const std::shared_ptr<WidgetData>& item) {
    if (sell_widget || !item) return;
    data::c::COversellItem m;
    m.tab = item->tab;
    m.ids.push_back(item->id);
    if (socketUp()) sell_widget = item;
    sendMessage(m);
}

// Each handler's parameter type tells which reply it receives, so a new reply needs only its
// method and a line here.
void EquipMessage::addListenerHandler() {
    on(&EquipMessage::onSetEquip);
    on(&EquipMessage::onForge);
    on(&EquipMessage::onStrengthenCD);
    on(&EquipMessage::onStrengthen);
    on(&EquipMessage::onPurge);
    on(&EquipMessage::onStar);
    on(&EquipMessage::onEmbed);
    on(&EquipMessage::onUnembed);
    on(&EquipMessage::onHeroTab);
    on(&EquipMessage::onDismissal);
    on(&EquipMessage::onSell);
    // Replies to requests of the previous connection are not awaited any more. Without this reset
    // a request cut off by a disconnect would leave curr_hero or sell_widget set and block later
    // equipping or selling.
    addHandler(com::view::EventType::CONNNECT, [] {
        clearEquipRequest();
        sell_widget.reset();
        strengthenCDList.clear();
    });
}

// Applies the recorded seat changes when the server accepts them. A reply with no pending hero is
// ignored. The local copy keeps the hero alive while listeners run and after the pending state is
// cleared.
void EquipMessage::onSetEquip(data::s::SSetEquip& m) {
    auto hero = curr_hero;
    if (!hero) return;
    switch (m.code.value) {
        case 0: {
            std::string tip;
            int changed = 0;
            // The manager's map may hold a record under the same id; it gets the new seat values
            // too, but no property update.
            auto base = HeroDataMgr::instance()->map.getValue(hero->id);
            for (int seat = 1; seat <= 5; ++seat) {
                const auto& change = autoEquipList[static_cast<std::size_t>(seat)];
                if (!change) continue;
                ++changed;
                std::int32_t* field = seatField(*hero, seat);
                // A value above 0 means the seat is taken. With item 501 in seat 2 and a change to
                // 777, item 501 is marked unworn and its properties leave the hero, then 777 is
                // marked as worn, written to the seat and added.
                if (*field > 0) {
                    if (auto old = WidgetData::hash.getValue(*field)) old->equip = 0;
                    // This has to come before the seat is overwritten, since the field is the only
                    // place here that still names the old item.
                    hero->subEquipProperty(*field);
                    tip = getLangue("EQUIp_down_success");
                } else {
                    tip = getLangue("EQUIP_SUCCESS");
                }
                if (auto item = WidgetData::hash.getValue(change->equipID)) item->equip = hero->id;
                *field = change->equipID;
                if (base) *seatField(*base, seat) = change->equipID;
                hero->updataEquipProperty(change->equipID);
            }
            // The loop leaves the tip of the last changed seat, which fits a single change only;
            // several changes share the general success text.
            if (changed > 1) tip = getLangue("EQUIP_SUCCESS");
            if (!tip.empty()) com::utils::RollTips::add(tip);
            dispatch(com::view::EventType::NOTIFY_HERO_EQUIP, hero);
            break;
        }
        case 1:
            com::utils::RollTips::addLangue("equipPackFull");
            break;
        case 2:
            com::utils::RollTips::addLangue("equipNotLevel");
            break;
        case 127:
            com::utils::RollTips::addLangue("notHero");
            break;
        case 128:
            com::utils::RollTips::addLangue("equipNotEquip");
            break;
        case 130:
            com::utils::RollTips::addLangue("notEquip");
            break;
        case 131:
            com::utils::RollTips::addLangue("equipOathHero");
            break;
        default:
            break;
    }
    // Runs for every code, refusals included, because the equip senders stay blocked until
    // curr_hero is empty.
    clearEquipRequest();
    dispatch(com::view::EventType::UPDATE_POWER);
}

// The tests run from left to right, so the index is checked before the entry is read and the entry
// before its type. For a reply with code 0 and entries {type 0, null}, index 0 gives true, while 1
// and 2 give false.
bool EquipMessage::isForged(const data::s::SForge& reply, std::size_t index) {
    // A refused reply (a full bag, say) made nothing, whatever its entries say.
    const auto& ids = reply.ids;
    return reply.code == 0 && index < ids.size() && ids[index] && ids[index]->type == 0;
}

// The class is looked up by name and may be absent; the dialog then counts as not shown.
bool EquipMessage::smithyShows() {
    const auto smithy = com::dialog::DialogMgr::classByName("BlacksmithDialog");
    return smithy && com::dialog::DialogMgr::instance()->isShow(smithy);
}

void EquipMessage::onForge(data::s::SForge& m) {
    // Elsewhere the forge view that asked answers for itself.
    if (smithyShows()) answerForge(m);
}

// Goes through the entries first and shows the code's tip once afterwards. A reply without entries
// sends no event but can still show a tip.
void EquipMessage::answerForge(const data::s::SForge& m) {
    for (const auto& e : m.ids) {
        if (!e) continue;
        if (e->type == 0)
            playSound("hechengchenggong");
        else if (e->type == 1)
            addTips("FORGE_FAIL");
        // The flag comes from the reply code and not from the entry, so a type 1 entry under code
        // 0 shows the failure tip and still sends true.
        dispatch(com::view::EventType::NOTIFY_FORGE_EQUIP, m.code == 0 || m.code == 3);
    }
    switch (m.code.value) {
        case 2:
            addTips("NOT_ENOUGH");
            break;
        case 3:
            addTips("packFulls");
            break;
        case 4:
            addTips("notEnoughCoin");
            break;
        case 5:
            addTips("diamendNotEnough");
            break;
        case 6:
            addTips("EQUIP_FORGE");
            break;
        default:
            break;
    }
}

void EquipMessage::onStrengthenCD(data::s::SStrengthenCD& m) {
    // The entry is taken before the code is looked at, so a refused request leaves the queue as
    // well and the rest stay in step with their replies. The test matters because pop_front on an
    // empty deque is undefined.
    if (!strengthenCDList.empty()) strengthenCDList.pop_front();
    if (m.code == 0) {
        dispatch(com::view::EventType::NOTIFY_STRENGTHEN_CD, static_cast<int>(m.time.value));
        return;
    }
    com::utils::RollTips::add(getLangue("activityCode127") + std::to_string(m.code.value));
}

// Brings the item's level and properties in line with the server, then reports the result. Codes 0
// and 1 both carry a level, since a failed attempt can lower it. Going from 7 to 6 removes the
// rise of row 7 and shows "strengthenFail1"; staying at 7 changes no property and shows
// "strengthenFail".
void EquipMessage::onStrengthen(data::s::SStrengthen& m) {
    const int code = m.code;
    bool demoted = false;
    if (code == 0 || code == 1) {
        if (auto item = WidgetData::hash.getValue(m.equid)) {
            // The item's equip field holds the wearer's hero id, and 0 means that nobody wears it.
            auto wearer = item->equip ? HeroDataMgr::instance()->hash.getValue(item->equip) : nullptr;
            const int level = m.level;
            if (level != item->level) {
                demoted = level < item->level;
                // The row is looked up before any property changes, so a lookup that throws leaves
                // the sums of item and wearer as they were.
                try {
                    // The step gained, or the step lost; a failure that keeps the level looks nothing up.
                    auto row = game::data::StrengthenData::get(item->sort, std::max(level, item->level));
                    // The wearer gives up the item's old values before the item changes and takes
                    // the new ones afterwards. In the other order the new values would be
                    // subtracted and the hero's totals would drift.
                    if (wearer) wearer->subEquipProperty(item->id);
                    if (demoted)
                        item->removeStrengthen(row->rise);
                    else
                        item->addStrengthen(row->rise);
                    if (wearer) wearer->updataEquipProperty(item->id);
                } catch (const engine::Error& e) {
                    com::utils::RollTips::add(e.what());  // the level still follows the server
                }
            }
            item->level = level;
            // Sent for codes 0 and 1 even when the level stayed the same, as long as the item is
            // known locally.
            dispatch(com::view::EventType::UPDATE_HERO_EQUIP, item);
        }
    }
    switch (code) {
        case 0:
            if (m.level == 15) addTips("strengthenMax");
            playSound("qianghuachenggong");
            break;
        case 1:
            addTips(demoted ? "strengthenFail1" : "strengthenFail");
            playSound("qianghuashibai");
            break;
        case 2:
            addTips("notEnoughCoin");
            break;
        case 3:
            addTips("strengthenTired");
            break;
        case 4:
            addTips("materialNotEnough");
            break;
        case 5:
            addTips("strengthenTop");
            break;
        case 6:
            addTips("diamendNotEnough");
            break;
        case 7:
            addTips("NON_STRENGTHEN");
            break;
        default:
            addTips("strengthenProgramFail");
            break;
    }
    dispatch(com::view::EventType::NOTIFY_STRENGTHEN, StrengthenResult{code == 0 || code == 3, m.time});
    dispatch(com::view::EventType::UPDATE_POWER);
}

// Raises the pending hero's quality on code 0. Replies without a pending hero are ignored, and
// every other outcome ends by releasing the hero.
void EquipMessage::onPurge(data::s::SPurge& m) {
    auto hero = curr_hero;
    if (!hero) return;
    switch (m.code.value) {
        case 0: {
            // The next quality is read once, before the hero changes, so the property update and
            // the stored quality use the same value.
            const std::int32_t next = hero->getUpQuality();
            hero->updateQualityPropertys(next);
            hero->quality = next;
            dispatch(com::view::EventType::NOTIFY_HERO_PURGE, hero);
            addTips("purgeSuccess");
            com::dialog::DialogMgr::instance()->openByName("HeroPriceDialog", hero);
            break;
        }
        case 1:
            addTips("notEnoughCoin");
            break;
        case 2:
            addTips("diamendNotEnough");
            break;
        case 3:
            addTips("materialNotEnough");
            break;
        case 4:
            addTips("MAXQUALITY");
            break;
        default:
            com::utils::RollTips::add(codeText("codeError", m.code));
            break;
    }
    dispatch(com::view::EventType::UPDATE_POWER);
    curr_hero.reset();
}

// Works like onPurge: the reply is matched to curr_hero, which is released whatever the code says.
void EquipMessage::onStar(data::s::SHeroStar& m) {
    auto hero = curr_hero;
    if (!hero) return;
    switch (m.code.value) {
        case 0:
            hero->updateStarPropertys(hero->foster);
            dispatch(com::view::EventType::NOTIFY_HERO_STAR, hero);
            addTips("starSuccess");
            break;
        case 1:
            addTips("starFail");
            break;
        case 2:
            addTips("starMax");
            break;
        case 3:
            addTips("notEnoughCoin");
            break;
        case 4:
            addTips("diamendNotEnough");
            break;
        case 5:
            addTips("materialNotEnough");
            break;
        default:
            com::utils::RollTips::add(codeText("codeError", m.code));
            break;
    }
    curr_hero.reset();
}

// The gem event carries no data, so listeners have to read the item's state themselves. Codes not
// listed show no tip, yet the power update follows for all of them.
void EquipMessage::onEmbed(data::s::SEmbed& m) {
    switch (m.code.value) {
        case 0:
            addTips("ENCHANTING_SUCCESS");
            dispatch(com::view::EventType::UPDATE_EQUIP_GEM);
            break;
        case 1:
            addTips("ENCHANTING_LOSE");
            break;
        case 2:
            addTips("NOTMONEY_UP");
            break;
        case 127:
            com::utils::RollTips::add(codeText("ENCHANTING_LOSE_ERROR", m.code));
            break;
        default:
            break;
    }
    dispatch(com::view::EventType::UPDATE_POWER);
}

void EquipMessage::onUnembed(data::s::SUnembed& m) {
    switch (m.code.value) {
        case 0:
            addTips("UNENCHANTING_SUCCESS");
            dispatch(com::view::EventType::UPDATE_EQUIP_GEM);
            break;
        case 1:
            addTips("NOTMONEY_UP");
            break;
        case 2:
            addTips("diamendNotEnough");
            break;
        case 3:
            addTips("packFulls");
            break;
        case 127:
            com::utils::RollTips::add(codeText("ENCHANTING_LOSE_ERROR", m.code));
            break;
        default:
            break;
    }
    dispatch(com::view::EventType::UPDATE_POWER);
}

void EquipMessage::onHeroTab(data::s::SHeroTab& m) {
    switch (m.code.value) {
        case 0:
            // The server's number replaces the count and is not added to it: with 40 slots and a
            // reply of 45, the count becomes 45.
            managers::GameMgr::instance()->hero_gridCount = m.num;
            addTips("buySuccess");
            dispatch(com::view::EventType::BUY_HERO_GRID);
            break;
        case 1:
            addTips("diamendNotEnough");
            break;
        case 3:
            addTips("heroGridFull");
            break;
        case 127:
            com::utils::RollTips::add(codeText("ENCHANTING_LOSE_ERROR", m.code));
            break;
        default:
            break;
    }
}

// Removes the pending hero once the server confirms. Without a pending hero code 0 changes
// nothing, and any code releases curr_hero.
void EquipMessage::onDismissal(data::s::SHeroDismissal& m) {
    auto hero = curr_hero;
    switch (m.code.value) {
        case 0:
            if (hero) {
                // The first event goes out without data while the hero is still registered; the
                // second, after the removal, carries the hero. Equipment is taken off in between,
                // before the hero leaves the hash.
                dispatch(com::view::EventType::REMOVE_HERO);
                hero->unAllEquip();
                HeroDataMgr::instance()->hash.remove(hero->id);
                dispatch(com::view::EventType::REMOVE_HERO, hero);
                auto dialogs = com::dialog::DialogMgr::instance();
                dialogs->isVisibleDialogs(true);
                if (auto c = com::dialog::DialogMgr::classByName("HeroInfoDialog")) dialogs->closeDialog(c);
            }
            break;
        case 3:
            addTips("heroDismissalBagFull");
            break;
        case 127:
            com::utils::RollTips::add(codeText("codeError", m.code));
            break;
        default:
            break;
    }
    curr_hero.reset();
}

void EquipMessage::onSell(data::s::SOversellItem& m) {
    auto item = sell_widget;
    // Cleared before any event or tip, so a listener can start the next sale at once, and cleared
    // on refusal too. The local copy still holds the item for the event and is null if no sale was
    // pending.
    sell_widget.reset();
    if (m.code == 0) {
        addTips("sellOk");
        playSound("deal");
        if (auto c = com::dialog::DialogMgr::classByName("EquipInfoDlg"))
            com::dialog::DialogMgr::instance()->deleteDlg(c);
        dispatch(com::view::EventType::SELL_GOODS, item);
        return;
    }
    com::utils::RollTips::add(getLangue("codeError") + std::to_string(m.code.value));
}

}  // namespace game::net::message
