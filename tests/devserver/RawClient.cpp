/*
 * Turns socket traffic into separate frames and back, so a test can send a request and wait for
 * its answer in one thread. Arriving bytes pass from the socket through the frame reader into two
 * lists: waiting takes frames out of one, while the other keeps the full history. Nothing arrives
 * unless the loop is pumped, which the constructor and the waiting methods do themselves.
 */
#include "RawClient.h"

#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "devserver/AccountService.h"

namespace devserver::test {

RawClient::RawClient(engine::IoLoop& loop, int port, std::string identity)
    : loop_(loop), socket_(engine::TcpSocket::create(loop)), identity_(std::move(identity)) {
    socket_->onConnect = [this] {
        // The identity goes out raw, with no frame header, ahead of the first frame; an empty one
        // sends nothing.
        if (!identity_.empty())
            socket_->write(std::span<const std::uint8_t>(
                reinterpret_cast<const std::uint8_t*>(identity_.data()), identity_.size()));
    };
    socket_->onData = [this] { onData(); };
    socket_->onClose = [this] { closed_ = true; };
    socket_->onIoError = [this](const std::string&) { closed_ = true; };
    socket_->connect("127.0.0.1", port, 2000);
    // Gives up after the default second, so a constructed client may still be unconnected.
    pumpUntil([this] { return socket_->connected() || closed_; });
}

void RawClient::pump(double seconds) {
    pumpUntil([] { return false; }, seconds);
}

void RawClient::onData() {
    auto& in = socket_->input();
    arrivals.push_back(in.bytesAvailable());
    in_.append(in.remaining());
    // Marks the bytes as consumed before compacting; otherwise the next arrival would append them
    // again.
    in.setPosition(in.length());
    socket_->compactInput();
    while (auto f = in_.next()) {
        frames.push_back({f->cmd, std::vector<std::uint8_t>(f->payload.begin(), f->payload.end())});
        all.push_back(frames.back());
    }
}

void RawClient::sendFrame(int cmd, const engine::ByteArray& payload) {
    engine::ByteArray f;
    // The length counts the payload alone: an empty message is five bytes long with length 0.
    f.writeU16(static_cast<std::uint16_t>(payload.length()));
    f.writeU8(static_cast<std::uint8_t>(sequence_));
    f.writeU16(static_cast<std::uint16_t>(cmd));
    f.writeBytes(payload.data());
    // One byte on the wire, so 255 is followed by 0.
    sequence_ = (sequence_ + 1) % 256;
    sendRaw(f.data());
}

void RawClient::sendRaw(const std::vector<std::uint8_t>& bytes) {
    if (socket_->connected()) socket_->write(std::span<const std::uint8_t>(bytes));
}

std::optional<RawClient::Frame> RawClient::waitFor(int cmd, double seconds) {
    std::optional<Frame> found;
    pumpUntil(
        [&] {
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (frames[i].cmd == cmd) {
                    found = frames[i];
                    // With 11016, 10001 and 26001 queued, waiting for 10001 leaves only 26001. A
                    // timeout removes nothing.
                    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                    return true;
                }
            return false;
        },
        seconds);
    return found;
}

RawClient::LoginReply RawClient::login(int type, const std::string& account, const std::string& password,
                                       std::optional<std::string> signature, int sid) {
    game::net::data::c::CQOTALogin req;
    req.type = type;
    req.rand = 1766740000;
    req.sid = sid;
    req.platform = "a_gen";
    req.account = account;
    req.password = password;
    // A given signature is sent as it is, even an empty one.
    req.signature = signature ? *signature : AccountService::loginSignature(sid, req.rand, key, account);
    send(req);
    // Without a reply in time the fields stay at -1.
    LoginReply r;
    if (auto m = waitMessage<game::net::data::s::SQOTALogin>()) {
        r.status = m->status;
        r.progress = m->progress;
        r.id = m->id;
    }
    return r;
}

void RawClient::newPlayer(const std::string& account) {
    login(1, account, "secret");
    game::net::data::c::CGivehero role;
    role.id = 30005;
    send(role);
    waitFor(game::net::data::s::SGivehero::CMD);
    send(game::net::data::c::CRetrieveAllData{});
    waitFor(game::net::data::s::SRetrieveAllData::CMD);
    // Drops leftovers of the setup so that later waits see only new frames; the full history keeps
    // them.
    frames.clear();
}

}  // namespace devserver::test
