/*
 * Tracks the current tollgate gift and works out whether it can be claimed. A notice reply goes
 * out under the GIFT_TOLLGATE_NOTICE key and comes back to this class through the callback
 * registered in the constructor; a successful claim answer sets the id directly. Both paths end in
 * setCurrent_TollgateID, which copies the id to GameMgr and recomputes the claim flag.
 */
#include "client/game/managers/ZRTollgateInfoManager.h"

#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/mvc/INotification.h"
#include "client/com/utils/RollTips.h"
#include "client/game/data/ZRTollgateGIftData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/net/data/s/SGet_tollgatePrize.h"
#include "client/game/net/data/s/STollgateNotice.h"
#include "client/game/net/message/Message.h"

namespace game::managers {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;

namespace {

// Forwards observer registration to the static Facade, so that the managers depend only on the Hub
// interface.
class FacadeHub final : public ZRDataInfoManager::Hub {
public:
    void addObserver(const std::string& name, const std::shared_ptr<com::mvc::IObserver>& observer) override {
        com::mvc::Facade::addObserver(name, observer);
    }
    void removeObserver(const std::string& name, const com::mvc::IObserver* observer) override {
        com::mvc::Facade::removeObserver(name, observer);
    }
};

}  // namespace

void ZRTollgateInfoManager::installHub() {
    // The function-local static outlives the managers' normal use, so the raw hub pointer stays
    // valid; a hub that was set earlier is kept.
    static FacadeHub facade;
    if (!hub) hub = &facade;
}

void ZRTollgateInfoManager::install() {
    installHub();
    if (!ZRSingleManager::factories.tollgate)
        ZRSingleManager::factories.tollgate = [] {
            return ZRDataInfoManager::create<ZRTollgateInfoManager>();
        };
}

std::shared_ptr<ZRTollgateInfoManager> ZRTollgateInfoManager::instance() {
    if (auto holder = ZRSingleManager::instance())
        if (auto m = std::dynamic_pointer_cast<ZRTollgateInfoManager>(holder->tollgateInfoManager)) return m;
    // Built on the first call that finds no manager in the holder, then reused by later calls of
    // that kind.
    static auto own = ZRDataInfoManager::create<ZRTollgateInfoManager>();
    return own;
}

ZRTollgateInfoManager::ZRTollgateInfoManager() {
    // The callbacks hold a raw this, so the destructor has to remove exactly the same key and
    // method pairs.
    ZRFunctionManager::registerFunction(ZRGlobalDef::GIFT_TOLLGATE_NOTICE,
                                        {this, &ZRTollgateInfoManager::onNoticeCallback});
    ZRFunctionManager::registerFunction(ZRGlobalDef::UPDATE_TOLLGATE_NOTICE,
                                        {this, &ZRTollgateInfoManager::onUpdateCallback});
}

ZRTollgateInfoManager::~ZRTollgateInfoManager() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::GIFT_TOLLGATE_NOTICE,
                                      {this, &ZRTollgateInfoManager::onNoticeCallback});
    ZRFunctionManager::removeFunction(ZRGlobalDef::UPDATE_TOLLGATE_NOTICE,
                                      {this, &ZRTollgateInfoManager::onUpdateCallback});
}

void ZRTollgateInfoManager::onNoticeCallback(const std::vector<std::any>& args) {
    // A call without arguments, or with a first argument that is not a notice, leaves the current
    // id unchanged.
    if (args.empty()) return;
    if (auto m = net::message::Message::messageOf<net::data::s::STollgateNotice>(args[0]))
        setCurrent_TollgateID(m->id);
}

void ZRTollgateInfoManager::onUpdateCallback(const std::vector<std::any>&) {
    // The claim flag is stored, not computed on reading, so a change of GameMgr's tollgateID shows
    // in isGetGift() only after this key is fired or a new id is set.
    onUpdateTollgateNoticeHanlder();
}

std::vector<std::string> ZRTollgateInfoManager::listNotificationName() {
    // The list is filled once; later calls return it without adding the commands a second time.
    if (downProcotols.empty()) {
        pushProcotol(net::data::s::STollgateNotice::CMD);
        pushProcotol(net::data::s::SGet_tollgatePrize::CMD);
    }
    return downProcotols;
}

void ZRTollgateInfoManager::setCurrent_TollgateID(std::int32_t id) {
    current_ = id;
    // GameMgr holds a second copy of the id, and this is the place that keeps the two equal.
    GameMgr::instance()->tollgateprize = id;
    onUpdateTollgateNoticeHanlder();
}

void ZRTollgateInfoManager::onUpdateTollgateNoticeHanlder() {
    auto row = data::ZRTollgateGIftData::getTollgateGift(current_);
    // The comparison is strict: with id2 at 10, a tollgateID of 10 gives false and 11 gives true.
    // An id without a gift row gives false.
    isGetGift_ = row && GameMgr::instance()->tollgateID > row->id2;
}

void ZRTollgateInfoManager::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    // Notification names are command numbers in decimal text, hence the conversion before
    // comparing.
    if (note.getName() == std::to_string(net::data::s::STollgateNotice::CMD)) {
        if (auto m = net::message::Message::messageOf<net::data::s::STollgateNotice>(body))
            ZRFunctionManager::executeFunction(ZRGlobalDef::GIFT_TOLLGATE_NOTICE,
                                               std::shared_ptr<com::net::DataBase>(m));
    } else if (auto m = net::message::Message::messageOf<net::data::s::SGet_tollgatePrize>(body)) {
        // The answer is applied before the callbacks run, so they already see the new id and flag.
        // They run for refused claims too.
        onPrize(*m);
        ZRFunctionManager::executeFunction(ZRGlobalDef::GET_TOLLGATE_GIFT,
                                           std::shared_ptr<com::net::DataBase>(m));
    }
}

void ZRTollgateInfoManager::onPrize(const net::data::s::SGet_tollgatePrize& m) {
    const auto lans = com::langue::Langue::getLans("tollgateGift");
    // A text list shorter than expected yields an empty string instead of a read past its end.
    auto entry = [&](std::size_t i) { return i < lans.size() ? lans[i] : std::string{}; };
    switch (m.code) {
        case 0:
            // Only code 0 moves on to the id in the answer; the other codes show a tip and leave
            // the gift as it was.
            setCurrent_TollgateID(m.id);
            break;
        case 1:
            com::utils::RollTips::add(entry(1));
            break;
        case 2:
            com::utils::RollTips::add(entry(2));
            break;
        case 3:
            com::utils::RollTips::addLangue("packFulls");
            break;
        default:
            com::utils::RollTips::add(entry(3));
            break;
    }
}

}  // namespace game::managers
