/*
 * Answers the account side of the protocol: login and registration, the full data load, role
 * creation, stamina, receipts and a few small requests. install binds each request type to its
 * handler. A successful login stores the player's uid on the connection, and the other handlers
 * that touch player data get their player from Services::player. Handlers change the player record
 * directly, push the changed values where needed and send their reply last.
 */
#include "devserver/AccountService.h"

#include "client/game/net/data/c/CBuy_tired.h"
#include "client/game/net/data/c/CDiamondshop.h"
#include "client/game/net/data/c/CFeedback.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CNotice.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/c/CSetGrowth.h"
#include "client/game/net/data/c/CSetfunData.h"
#include "client/game/net/data/s/SBuy_tired.h"
#include "client/game/net/data/s/SDiamondshop.h"
#include "client/game/net/data/s/SFeedback.h"
#include "client/game/net/data/s/SGet_all_hero.h"
#include "client/game/net/data/s/SGet_tired.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/net/data/s/SNotice.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "client/game/net/data/s/SSendDuzData.h"
#include "client/game/net/data/s/SSend_sign.h"
#include "client/game/net/data/s/SSetGrowth.h"
#include "client/game/net/data/s/SSetfunData.h"
#include "devserver/Connection.h"
#include "devserver/Exchange.h"
#include "devserver/GameServer.h"
#include "devserver/Records.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/Stamina.h"
#include "devserver/World.h"
#include "engine/codec/Md5.h"

namespace devserver {

namespace ns = game::net::data;
using namespace ns;

namespace {
constexpr int ServerId = 1;  // the one server of the list

// Type 1 registers and type 2 logs in. Registration answers 10, or 11 when the account exists;
// login answers 20, or 21 for an unknown account and 22 for a wrong password. Both share 127 for a
// malformed or wrongly signed request and 23 for an empty password.
void login(Exchange& ex, c::CQOTALogin& req) {
    s::SQOTALogin reply;
    // Each outcome ends here, so each is logged and answered once. Without a player, progress and
    // id go out as 0. The account is cut to 64 characters for the log only.
    auto answer = [&](int status, const Player* p) {
        reply.status = status;
        reply.progress = p ? p->progress : 0;
        reply.id = p ? p->uid : 0;
        ex.server.log("#" + std::to_string(ex.connection.id()) + " login '" + req.account.substr(0, 64) +
                      "' type " + std::to_string(req.type) + ": status " + std::to_string(status));
        ex.send(reply);
        // The configured actions run after the reply is sent, and only when a login or
        // registration succeeded.
        if (status == 10 || status == 20)
            for (const auto& action : ex.server.faults().onLogin) ex.server.act(action);
    };
    std::string expected =
        AccountService::loginSignature(req.sid, req.rand, ex.settings.shared.signing_key, req.account);
    // Checked before the account is looked up, so a request with a bad signature learns nothing
    // about which accounts exist and creates none.
    if (req.signature != expected || req.account.empty() || (req.type != 1 && req.type != 2)) {
        answer(127, nullptr);
        return;
    }
    if (req.password.empty()) {
        answer(23, nullptr);
        return;
    }
    Player* p = ex.world.find(req.account);
    if (req.type == 1) {
        if (p) {
            answer(11, nullptr);
            return;
        }
        p = ex.world.create(req.account, req.password);
        ex.connection.uid = p->uid;
        answer(10, p);
        return;
    }
    if (!p) {
        answer(21, nullptr);
        return;
    }
    if (!p->checkPassword(req.password)) {
        answer(22, nullptr);
        return;
    }
    // Any other login of this player is dropped before this connection takes over the uid; the
    // current connection is passed along so the server can tell the two apart.
    ex.server.dropLogin(p->uid, ex.connection);
    ex.connection.uid = p->uid;
    answer(20, p);
}

// The order of the pushes matters: base values, heroes, items, duz entries, the sign state, and
// the closing reply last, which tells the client that the load is complete.
void retrieveAll(Exchange& ex, c::CRetrieveAllData&) {
    Player& p = Services::player(ex);
    ex.send(Records::baseValues(ex.tables, p));
    s::SGet_all_hero heroes;
    for (const auto& h : p.heroes) {
        auto vo = std::make_shared<vo::HeroVO>();
        Records::fill(*vo, h);
        heroes.heroes.push_back(vo);
    }
    ex.send(heroes);
    // Runs before the items are pushed, so they show the settled state.
    Rules::settleGems(ex.tables, p);
    Records::pushAllItems(ex, p);
    s::SSendDuzData duz;
    for (const auto& [id, value] : p.duz) {
        auto d = std::make_shared<vo::duzData>();
        d->id = id;
        d->value = value;
        duz.list.push_back(d);
    }
    ex.send(duz);
    s::SSend_sign sign;
    // The code is 1 when a sign-in is open today: progress is at least 2 and the last sign-in was
    // on another day.
    sign.code = p.progress >= 2 && p.lastSignDay != Services::today() ? 1 : 0;
    ex.send(sign);
    s::SRetrieveAllData done;
    done.code = 0;
    ex.send(done);
}

// Works once per player: progress of 2 or more, or any hero owned, means the role exists. Code 2
// refuses a hero other than the start hero, or one without a row in the hero table.
void createRole(Exchange& ex, c::CGivehero& req) {
    Player& p = Services::player(ex);
    s::SGivehero reply;
    if (p.progress >= 2 || !p.heroes.empty()) {
        reply.code = 1;  // the role exists
    } else if (req.id != Rules::StartHero || !ex.tables.find("hero", "type", req.id)) {
        reply.code = 2;
    } else {
        Rules::startRole(ex.tables, p);
        // Needs startRole to have added a hero, since back() on an empty list is undefined.
        Records::pushHero(ex, p.heroes.back());
        reply.code = 0;
    }
    ex.send(reply);
}

void tired(Exchange& ex, c::CGet_tired&) {
    Player& p = Services::player(ex);
    // Settling up to the present comes first, so the values sent are current.
    Stamina::settle(ex.tables, p, Services::now());
    Stamina::send(ex, p);
}

void buyTired(Exchange& ex, c::CBuy_tired&) {
    Player& p = Services::player(ex);
    s::SBuy_tired reply;
    // The price rises by 30 with each purchase counted: with tiredBuys 0 it is 50 + 30 = 80, with
    // 1 it is 110, with 2 it is 140.
    int price = 50 + 30 * (p.tiredBuys + 1);
    // Table ids are one above the player's vip level, so level 0 reads row 1. A missing row gives
    // an allowance of 0, and each purchase is then refused.
    const nlohmann::json* vip = ex.tables.find("vip", "id", p.vip + 1);
    int allowance = vip ? Tables::num(*vip, "tired_buy") : 0;
    // The first failing test picks the code: 2 for full stamina, 1 for too few diamonds, 4 for a
    // used-up allowance. Only the stamina before the purchase is compared, so the 100 added may
    // carry it past the maximum.
    if (p.tired >= Rules::maxTired(ex.tables)) {
        reply.code = 2;
    } else if (p.diamond < price) {
        reply.code = 1;
    } else if (p.tiredBuys + 1 > allowance) {
        reply.code = 4;
    } else {
        p.diamond -= price;
        p.tired += 100;
        ++p.tiredBuys;
        Records::pushDiamond(ex, p);
        reply.code = 0;
    }
    // Sent for refusals too, so the client always gets the current stamina and purchase count.
    reply.tired = p.tired;
    reply.num = p.tiredBuys;
    ex.send(reply);
}

void receipt(Exchange& ex, c::CDiamondshop& req) {
    Player& p = Services::player(ex);
    s::SDiamondshop reply;
    // The account comes from the session's player, not from the request, so a receipt signed for
    // another account does not match.
    std::string expected =
        AccountService::receiptSignature(ServerId, ex.settings.shared.signing_key, p.account, req.rand);
    if (req.signature != expected || req.receipt.empty()) {
        reply.code = 2;  // refused; the client keeps the receipt
    } else {
        p.diamond += 60;
        // Marks the first payment; any value other than 0 is left as it is.
        if (p.firstpay == 0) p.firstpay = 1;
        Records::pushDiamond(ex, p);
        reply.code = 0;
    }
    ex.send(reply);
}
}  // namespace

// The parts are joined without separators: sid 1, rand 23, key K and account ann hash "123Kann".
// Client and server must join them in the same order.
std::string AccountService::loginSignature(int sid, int rand, const std::string& key,
                                           const std::string& account) {
    return engine::Md5::hex(std::to_string(sid) + std::to_string(rand) + key + account);
}

// Here rand comes last, unlike in the login signature: the same values hash "1Kann23".
std::string AccountService::receiptSignature(int sid, const std::string& key, const std::string& user,
                                             int rand) {
    return engine::Md5::hex(std::to_string(sid) + key + user + std::to_string(rand));
}

void AccountService::install(Handlers& h) {
    h.on<c::CQOTALogin>(login);
    h.on<c::CRetrieveAllData>(retrieveAll);
    h.on<c::CGivehero>(createRole);
    h.on<c::CGet_tired>(tired);
    h.on<c::CBuy_tired>(buyTired);
    h.on<c::CDiamondshop>(receipt);
    h.on<c::CPingSocket>([](Exchange& ex, c::CPingSocket&) { ex.send(s::SPingSocket{}); });
    h.on<c::CSetGrowth>([](Exchange& ex, c::CSetGrowth& req) {
        Player& p = Services::player(ex);
        // Progress below 2 belongs to a player without a role and cannot be raised here. From then
        // on it may move either way but not under 2, so a growth of 0 stores 2. The reply is 0 in
        // both cases.
        if (p.progress >= 2) p.progress = std::max(2, static_cast<int>(req.growth));
        s::SSetGrowth reply;
        reply.code = 0;
        ex.send(reply);
    });
    h.on<c::CSetfunData>([](Exchange& ex, c::CSetfunData& req) {
        // Adds the entry or overwrites the old value; retrieveAll sends the entries back at the
        // next load.
        Services::player(ex).duz[req.id] = req.value;
        s::SSetfunData reply;
        reply.code = 0;
        ex.send(reply);
    });
    h.on<c::CNotice>([](Exchange& ex, c::CNotice&) {
        s::SNotice reply;
        auto n = std::make_shared<vo::noticeVO>();
        n->id = 1;
        n->msg = "Welcome to the demo server.";
        reply.notice.push_back(n);
        ex.send(reply);
    });
    h.on<c::CFeedback>([](Exchange& ex, c::CFeedback& req) {
        // The log line is the only record kept, with the content cut to 200 characters.
        ex.server.log("feedback of type " + std::to_string(req.type) + ": " + req.content.substr(0, 200));
        s::SFeedback reply;
        reply.code = 0;
        ex.send(reply);
    });
}

}  // namespace devserver
