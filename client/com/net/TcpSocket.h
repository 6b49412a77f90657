#pragma once
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/com/mvc/Facade.h"
#include "client/com/mvc/Notification.h"
#include "client/com/net/DataBase.h"
#include "client/com/net/FrameReader.h"
#include "client/com/net/IData.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/data/AddCmd.h"
#include "engine/anim/Juggler.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"
#include "engine/core/IoLoop.h"
#include "engine/core/Log.h"
#include "engine/net/TcpSocket.h"

namespace com::net {

// The transport to the game server: the identity string first, then client frames
// (u16 length, u8 sequence, u16 command, payload) out and server frames (u16 length, u16 command,
// payload) in. Each received message goes to the hub's observers (dispatchData) and then onto the bus.
// Kept in a header: the protocol library globs this folder and links no sockets.
class TcpSocket : public com::mvc::Facade, public std::enable_shared_from_this<TcpSocket> {
public:
    static constexpr int CONNECT_TIMEOUT_MS = 5000;
    static constexpr double CONNECT_CHECK_SECONDS = 5;
    static constexpr std::size_t MAX_PAYLOAD = 65535;

    int order = 0;
    std::string _ip;
    int _port = 0;
    std::shared_ptr<engine::TcpSocket> _socket;
    bool isSelf = false;
    FrameReader _recvBuffer;
    engine::Ptr<engine::DelayedCall> delayCall;
    // The event bus, taken at each connect; received messages go onto it after the observers.
    std::shared_ptr<com::view::ViewDispatcher> dispatcher;

    ~TcpSocket() override {
        if (delayCall) delayCall->cancel();
        if (_socket) {
            detachSocket();
            _socket->close();
        }
    }

    // The loop that polls the sockets; connect() needs one.
    void setIoLoop(engine::IoLoop* loop) { loop_ = loop; }
    engine::IoLoop* ioLoop() const { return loop_; }

    bool connected() const { return _socket && _socket->connected(); }

    virtual void connect(const std::string& ip, int port) {
        if (!loop_) throw engine::Error("TcpSocket.connect: no I/O loop attached");
        _ip = ip;
        _port = port;
        order = 0;
        _recvBuffer.clear();
        ++generation_;
        if (_socket) {
            close(true);
            removeListener();
            _socket.reset();
        }
        _socket = engine::TcpSocket::create(*loop_);
        addListener();
        try {
            _socket->connect(ip, port, CONNECT_TIMEOUT_MS);
        } catch (const std::exception&) {
            // the connect check reports the failure
        }
        dispatcher = com::view::ViewDispatcher::instance();
        if (delayCall) delayCall->cancel();
        delayCall.reset();
        if (com::view::ViewRuntime::hasJuggler()) {
            std::weak_ptr<TcpSocket> weak = shared_from_this();
            const auto generation = generation_;
            delayCall = com::view::ViewRuntime::juggler().delayCall(
                shared_from_this(),
                [weak, generation] {
                    auto self = weak.lock();
                    if (!self || self->generation_ != generation) return;
                    self->delayCall.reset();
                    if (!self->connected()) self->connectCheckFailed();
                },
                CONNECT_CHECK_SECONDS);
        }
    }

    virtual void close(bool self = false) {
        isSelf = self;
        order = 0;
        if (self && delayCall) {
            delayCall->cancel();
            delayCall.reset();
        }
        if (_socket) {
            try {
                _socket->close();
            } catch (const std::exception&) {
            }
        }
    }

    virtual void sendData(const IData& message) { send(message.getCmd(), message.serialize()); }

    // Bytes written on the current connection so far (frames and identity), for tools and tests.
    std::uint64_t bytesWritten() const { return bytesWritten_; }

protected:
    // Writes one frame when connected; the sequence number goes up only for a written frame.
    void send(int cmd, const engine::ByteArray& payload) {
        if (!connected()) return;
        const auto& body = payload.data();
        if (body.size() > MAX_PAYLOAD)
            throw engine::Error("TcpSocket.send: payload of command " + std::to_string(cmd) + " is " +
                                std::to_string(body.size()) + " bytes, more than a frame holds");
        engine::ByteArray frame;
        frame.writeU16(static_cast<std::uint16_t>(body.size()));
        frame.writeU8(static_cast<std::uint8_t>(order));
        frame.writeU16(static_cast<std::uint16_t>(cmd));
        frame.writeBytes(body.data(), body.size());
        _socket->write(frame);
        _socket->flush();
        bytesWritten_ += frame.length();
        order = (order + 1) & 0xff;
    }

    // Hands a received message to the hub's observers; the bus dispatch follows regardless.
    virtual void dispatchData(const std::shared_ptr<DataBase>& message) {
        com::mvc::Notification n(message->getName(), std::shared_ptr<DataBase>(message));
        notifyObserverGuarded(n);
    }

    virtual void addListener() {
        std::weak_ptr<TcpSocket> weak = shared_from_this();
        _socket->onConnect = [weak] {
            if (auto s = weak.lock()) s->connectHandler();
        };
        _socket->onClose = [weak] {
            if (auto s = weak.lock()) s->closeHandler();
        };
        _socket->onIoError = [weak](const std::string& what) {
            if (auto s = weak.lock()) s->ioErrorHandler(what);
        };
        _socket->onData = [weak] {
            if (auto s = weak.lock()) s->dataHandler();
        };
    }
    virtual void removeListener() { detachSocket(); }

    virtual void connectHandler() {
        if (!connected()) return;
        const std::string& id = SettingsFile::active.identity;
        _socket->write(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()));
        _socket->flush();
        bytesWritten_ = id.size();
    }
    virtual void closeHandler() { removeListener(); }
    virtual void ioErrorHandler(const std::string& /*what*/) {
        removeListener();
        close(false);
    }
    virtual void securityErrorHandler() {
        removeListener();
        close(false);
    }

private:
    void detachSocket() {
        if (!_socket) return;
        _socket->onConnect = nullptr;
        _socket->onClose = nullptr;
        _socket->onIoError = nullptr;
        _socket->onData = nullptr;
    }

    // Not connected when the check ran: handled as a close by the network; the attempt is abandoned.
    void connectCheckFailed() {
        closeHandler();
        if (_socket) _socket->close();
    }

    void dataHandler() {
        if (!_socket) return;
        auto keep = shared_from_this();
        const auto generation = generation_;
        // Held so that its input outlives a handler that starts a new connection.
        const auto socket = _socket;
        engine::ByteArray& in = socket->input();
        // Whole frames are decoded where they lie in the input; the reader copies a cut one only.
        _recvBuffer.readInPlace(in.remaining());
        while (auto frame = _recvBuffer.next()) {
            deliverFrame(frame->cmd, frame->payload);
            // A handler started a new connection: the old stream and its remainder are gone.
            if (generation != generation_) break;
        }
        in.setPosition(in.length());
        socket->compactInput();
    }

    // One frame: decode (into the message's own arena), then both channels; an error in one message
    // never reaches the stream.
    void deliverFrame(int cmd, std::span<const std::uint8_t> payload) {
        const auto* entry = game::net::data::AddCmd::getClassByModule(cmd);
        if (!entry) {
            engine::log::debug("[TcpSocket] skipped unregistered command " + std::to_string(cmd));
            return;
        }
        std::shared_ptr<DataBase> message;
        try {
            message = entry->decode(payload);
        } catch (const std::exception& e) {
            engine::log::warn("[TcpSocket] dropped command " + std::to_string(cmd) + ": " + e.what());
            return;
        }
        const std::string name = std::to_string(cmd);
        message->setName(name);
        try {
            dispatchData(message);
        } catch (const std::exception& e) {
            engine::log::error("[TcpSocket] observers of " + name + ": " + e.what());
        }
        toBus(name, message);
    }

    // A listener's error is logged and goes no further, as on every dispatch from the main loop.
    void toBus(const std::string& name, const std::shared_ptr<DataBase>& message) {
        if (!dispatcher) {
            com::view::ViewDispatcher::dispatchGuarded(name, message);
            return;
        }
        try {
            com::view::EventType event(name, std::any(message));
            dispatcher->dispatchEvent(event);
        } catch (const std::exception& e) {
            engine::log::error("bus event '" + name + "': " + e.what());
        }
    }

    engine::IoLoop* loop_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t bytesWritten_ = 0;
};

}  // namespace com::net
