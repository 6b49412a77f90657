/*
 * Formats a frame as one log line by decoding its payload into a fresh message object and
 * describing that object's fields. The two directions look commands up in different catalogues, so
 * a frame must go through the method that matches its direction.
 */
#include "devserver/FrameLog.h"

#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/RequestCatalogue.h"

namespace devserver {

namespace {
// msg is null when the catalogue has no class for the command. A payload that ends too early
// throws while decoding and is reported by class name and size.
std::string describe(engine::Ptr<com::net::DataBase> msg, std::span<const std::uint8_t> payload) {
    if (!msg) return "(unregistered, " + std::to_string(payload.size()) + " bytes)";
    try {
        engine::ByteArray bytes(payload.data(), payload.size());
        msg->deSerialize(bytes);
    } catch (const std::exception&) {
        return std::string(msg->className()) + "(short payload, " + std::to_string(payload.size()) +
               " bytes)";
    }
    // Masking must come before describe() and changes the decoded message. A field that is missing
    // or empty is left as it is.
    for (const char* secret : {"password", "signature", "receipt"}) {
        auto t = com::net::FieldAccess::text(*msg, secret);
        if (t && !t->empty()) com::net::FieldAccess::setText(*msg, secret, "***");
    }
    return com::net::FieldAccess::describe(*msg);
}
}  // namespace

std::string FrameLog::received(int connection, int sequence, int cmd, std::span<const std::uint8_t> payload) {
    return "#" + std::to_string(connection) + " <- seq " + std::to_string(sequence) + " cmd " +
           std::to_string(cmd) + " " + describe(game::net::data::RequestCatalogue::create(cmd), payload);
}

std::string FrameLog::sent(int connection, int cmd, std::span<const std::uint8_t> payload) {
    return "#" + std::to_string(connection) + " -> cmd " + std::to_string(cmd) + " " +
           describe(game::net::data::AddCmd::create(cmd), payload);
}

}  // namespace devserver
