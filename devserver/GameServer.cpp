/*
 * Runs the game server from a single poll loop: accepted sockets become connections, whose frames
 * come back through handle() to be decoded and answered by the installed handlers. Changes to the
 * world set dirty_, and poll() saves them at intervals, the destructor once more at the end. Store
 * purchases and clock changes enter through the same poll. The remaining methods send chosen or
 * deliberately broken frames to clients, by direct call or through the text actions of act().
 */
#include "devserver/GameServer.h"

#include <algorithm>

#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/RequestCatalogue.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/net/data/s/SVipSend.h"
#include "devserver/Achievements.h"
#include "devserver/Connection.h"
#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Records.h"
#include "devserver/Services.h"
#include "devserver/Stamina.h"
#include "devserver/Tables.h"
#include "devserver/World.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace devserver {

std::shared_ptr<GameServer> GameServer::create(engine::IoLoop& loop, const DevSettings& settings,
                                               World& world, const Tables& tables, int port) {
    auto server = std::make_shared<GameServer>(Key{}, loop, settings, world, tables);
    // Applied before the listener opens, so a bad spec throws with no port taken and "refuse"
    // already holds for the first connection.
    for (const auto& spec : settings.faults) server->faults_.apply(spec);
    server->listener_ = engine::TcpListener::create(loop, settings.host, port, kListenBacklog);
    // The callback holds a plain pointer: a shared_ptr would make server and listener keep each
    // other alive. The destructor therefore has to clear the callback.
    GameServer* self = server.get();
    server->listener_->onAccept = [self](std::shared_ptr<engine::TcpSocket> s) {
        self->accept(std::move(s));
    };
    loop.add(server);
    Services::install(server->handlers_);
    game::net::data::AddCmd::init();
    return server;
}

GameServer::GameServer(Key, engine::IoLoop& loop, const DevSettings& settings, World& world,
                       const Tables& tables)
    : loop_(loop), settings_(settings), world_(world), tables_(tables) {}

GameServer::~GameServer() {
    // listener_ is still null when create() threw before or while opening it.
    if (listener_) {
        listener_->onAccept = nullptr;
        listener_->close();
    }
    connections_.clear();
    // An exception must not leave a destructor, so a failed save is only logged.
    try {
        saveWorld();
    } catch (const std::exception& e) {
        log(e.what());
    }
}

int GameServer::port() const {
    return listener_ ? listener_->port() : 0;
}

void GameServer::log(const std::string& line) const {
    if (logSink)
        logSink(line);
    else
        engine::log::info("devserver: " + line);
}

void GameServer::accept(std::shared_ptr<engine::TcpSocket> socket) {
    if (faults_.refuse) {
        log("connection refused by the fault plan");
        socket->close();
        return;
    }
    int id = nextConnection_++;
    log("#" + std::to_string(id) + " connected");
    connections_.push_back(std::make_unique<Connection>(*this, std::move(socket), id));
}

// Purchases are credited first, then each connection is read and served, and closed ones are
// removed after the loop. Handlers reached from serve() may close other connections but must not
// erase them, as that would invalidate the iteration.
void GameServer::poll() {
    if (purchaseFeed)
        for (const auto& purchase : purchaseFeed()) credit(purchase);
    const auto now = std::chrono::steady_clock::now();
    const auto silence = std::chrono::duration<double>(settings_.loginTimeoutSeconds);
    for (auto& c : connections_) {
        c->pump();
        c->serve();
        // A logged-in connection is never closed for silence. One that dropLogin() logged out has
        // uid 0 again and falls under this limit.
        if (c->open() && c->uid == 0 && now - c->lastHeard() > silence)
            c->close("no login within " +
                     std::to_string(static_cast<long>(settings_.loginTimeoutSeconds * 1000)) + " ms");
    }
    connections_.erase(std::remove_if(connections_.begin(), connections_.end(),
                                      [](const std::unique_ptr<Connection>& c) { return !c->open(); }),
                       connections_.end());
    // Server time counts in seconds, so players are checked at most once per second rather than on
    // every poll.
    if (Services::now() != clockChecked_) followClock(false);
    // Groups changes, so that steady traffic causes a save about every two seconds instead of one
    // per request.
    if (dirty_ && std::chrono::steady_clock::now() - lastSave_ > std::chrono::seconds(2)) {
        try {
            saveWorld();
        } catch (const std::exception& e) {
            log(e.what());
        }
    }
}

bool GameServer::busy() const {
    return std::any_of(connections_.begin(), connections_.end(), [](const auto& c) { return c->ready(); });
}

std::size_t GameServer::pendingOutput() const {
    std::size_t total = 0;
    for (const auto& c : connections_) total += c->pendingOutput();
    return total;
}

// The tag "3-1-a42-1700000000" splits into four parts: shopid 3 selects the product and the digits
// from the first one in "a42" give uid 42. A tag with another number of parts leaves uid 0 and is
// refused before anything is changed.
bool GameServer::credit(const WebServer::Purchase& purchase) {
    // The order tag: product id "-" server id "-" device letter and uid "-" seconds.
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto at = purchase.orderTag.find('-', start);
        parts.push_back(
            purchase.orderTag.substr(start, at == std::string::npos ? std::string::npos : at - start));
        // The last part is stored before this exit, so a tag without "-" still yields one part.
        if (at == std::string::npos) break;
        start = at + 1;
    }
    int uid = 0;
    if (parts.size() == 4) {
        const auto digits = parts[2].find_first_of("0123456789");
        if (digits != std::string::npos) uid = std::atoi(parts[2].c_str() + digits);
    }
    Player* p = uid > 0 ? world_.byId(uid) : nullptr;
    const nlohmann::json* product = nullptr;
    for (const auto& row : tables_.rows("diamond_shop"))
        if (parts.size() == 4 && std::to_string(Tables::num(row, "shopid")) == parts[0]) product = &row;
    if (!p || !product) {
        log("payment for an unknown player or product refused: " + purchase.productId);
        return false;
    }
    const int diamonds = Tables::num(*product, "diamond");
    p->diamond += diamonds;
    p->recharged += diamonds;
    if (p->firstpay == 0) p->firstpay = 1;
    // Each row whose threshold is reached offers its id minus one, and max keeps the level from
    // falling. With 500 recharged and rows 1, 2 and 3 at 0, 300 and 1000 diamonds, vip becomes at
    // least 1.
    for (const auto& row : tables_.rows("vip"))
        if (Tables::num(row, "diamond") <= p->recharged)
            p->vip = std::max(p->vip, Tables::num(row, "id") - 1);
    log("payment credited: " + std::to_string(diamonds) + " diamonds to uid " + std::to_string(uid));
    dirty_ = true;
    // The player is credited even when offline; this loop only informs connections logged in with
    // that uid.
    for (auto& c : connections_) {
        if (!c->open() || c->uid != uid) continue;
        Exchange ex(*this, *c);
        Records::pushDiamond(ex, *p);
        game::net::data::s::SVipSend vip;
        vip.code = 0;
        ex.send(vip);
    }
    return true;
}

void GameServer::saveWorld() {
    if (!dirty_) return;
    dirty_ = false;
    lastSave_ = std::chrono::steady_clock::now();
    world_.save();
}

// An unknown command or a payload that fails to decode is logged and dropped, and the connection
// stays open.
void GameServer::handle(Connection& connection, int cmd, std::span<const std::uint8_t> payload) {
    auto request = game::net::data::RequestCatalogue::create(cmd);
    if (!request) {
        log("#" + std::to_string(connection.id()) + " request " + std::to_string(cmd) + " unknown, skipped");
        return;
    }
    try {
        engine::ByteArray bytes(payload.data(), payload.size());
        request->deSerialize(bytes);
    } catch (const std::exception& e) {
        log("#" + std::to_string(connection.id()) + " request " + std::to_string(cmd) +
            " dropped: " + e.what());
        return;
    }
    Exchange ex(*this, connection);
    Services::answer(ex, handlers_, cmd, *request);
    // Whether a handler changed anything is not tracked: a request on a logged-in connection
    // counts as a change, and command 11000 does even while uid is 0.
    dirty_ = dirty_ || connection.uid != 0 || cmd == 11000;
}

std::size_t GameServer::connectionCount() const {
    return static_cast<std::size_t>(
        std::count_if(connections_.begin(), connections_.end(),
                      [](const auto& c) { return c->open() && c->identified(); }));
}

void GameServer::pushToAll(const com::net::DataBase& msg) {
    // Serialized once, as all receivers get the same bytes.
    auto payload = msg.serialize();
    for (auto& c : connections_)
        if (c->open() && c->uid) c->sendFrame(msg.getCmd(), payload);
}

void GameServer::inject(const com::net::DataBase& msg) {
    auto payload = msg.serialize();
    for (auto& c : connections_)
        if (c->open() && c->identified()) c->sendFrame(msg.getCmd(), payload);
}

void GameServer::sendSystemCode(int code, int type) {
    game::net::data::s::SMsgCode m;
    m.type = type;
    m.code = code;
    inject(m);
}

void GameServer::sendRaw(const std::vector<std::uint8_t>& bytes) {
    for (auto& c : connections_)
        if (c->open() && c->identified()) c->sendRaw(bytes);
}

void GameServer::sendUnregistered(int cmd) {
    engine::ByteArray frame;
    // The first field counts the payload only, here one byte plus two, without the length and
    // command fields.
    frame.writeU16(3);
    frame.writeU16(static_cast<std::uint16_t>(cmd));
    frame.writeU8(1);
    frame.writeU16(2);
    sendRaw(frame.data());
}

void GameServer::sendShortPayload(int cmd) {
    auto msg = game::net::data::AddCmd::create(cmd);
    auto full = msg ? msg->serialize() : engine::ByteArray();
    // The header carries the shortened length, so the frame itself is whole and only decoding its
    // fields runs out of bytes: a 10-byte payload is sent as 9 with length 9. A command without a
    // class, or an empty payload, gives length 0.
    std::size_t cut = full.length() > 0 ? full.length() - 1 : 0;
    engine::ByteArray frame;
    frame.writeU16(static_cast<std::uint16_t>(cut));
    frame.writeU16(static_cast<std::uint16_t>(cmd));
    frame.writeBytes(full.data().data(), cut);
    sendRaw(frame.data());
}

void GameServer::dropLogin(int uid, const Connection& keep) {
    game::net::data::s::SMsgCode m;
    m.type = 1;
    m.code = 1002;
    auto payload = m.serialize();
    for (auto& c : connections_) {
        // keep is told apart by address, since it may already carry the same uid. The others stay
        // open, merely logged out.
        if (c.get() == &keep || c->uid != uid || !c->open()) continue;
        c->sendFrame(m.getCmd(), payload);
        c->uid = 0;
    }
}

void GameServer::act(const std::string& action) {
    std::string spec = action;
    // "push 11000" typed on the console becomes "push:11000".
    for (char& ch : spec)
        if (ch == ' ') ch = ':';
    auto colon = spec.find(':');
    std::string name = spec.substr(0, colon);
    // -1 stands for no argument, so "code" alone fails the arg >= 0 test and ends as unknown,
    // while "close" needs none.
    int arg = -1;
    if (colon != std::string::npos) {
        try {
            arg = std::stoi(spec.substr(colon + 1));
        } catch (const std::exception&) {
            throw engine::Error("devserver action '" + action + "': not a number");
        }
    }
    if (name == "code" && arg >= 0) {
        sendSystemCode(arg);
    } else if (name == "push" && arg > 0) {
        auto msg = game::net::data::AddCmd::create(arg);
        if (!msg)
            throw engine::Error("devserver action '" + action + "': no server message " +
                                std::to_string(arg));
        inject(*msg);
    } else if (name == "unregistered") {
        sendUnregistered(arg > 0 ? arg : 12000);
    } else if (name == "short" && arg > 0) {
        sendShortPayload(arg);
    } else if (name == "close") {
        closeAll();
    } else if ((name == "day" || name == "minutes") && arg >= 0) {
        // "minutes:90" moves the clock by 90 * 60 = 5400 seconds, "day:2" by 172800.
        Services::moveClock(arg * (name == "day" ? 86400 : 60));
        dirty_ = true;  // the saved world keeps the moved clock
        followClock(true);
    } else {
        throw engine::Error("devserver action '" + action + "': unknown");
    }
}

void GameServer::followClock(bool newDay) {
    // Noted first, so poll() does not repeat the check within the same second.
    clockChecked_ = Services::now();
    for (auto& c : connections_) {
        Player* p = c->open() && c->uid ? world_.byId(c->uid) : nullptr;
        if (!p) continue;
        Exchange ex(*this, *c);
        if (newDay) Achievements::newDay(tables_, *p, &ex);
        // update() must stand first: behind a true dirty_ or newDay, || would skip it and the
        // player's stamina would not be brought up to date.
        dirty_ = Stamina::update(ex, *p) || newDay || dirty_;
    }
}

void GameServer::closeAll() {
    // The objects stay in connections_ until poll() removes those no longer open.
    for (auto& c : connections_) c->close("closed by the server");
}

}  // namespace devserver
