#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/sdk/ServerInfoData.h"

namespace sdk {

// The texts the web services send before login, read without any UI: the server list and the
// version-check reply.
class ServerReplies {
public:
    using Server = std::shared_ptr<ServerInfoData>;
    struct CheckReply {
        std::string head;    // "ok", "error", "close", "update_game" or anything else
        std::string second;  // the text after the first "|", empty when none
    };

    // Six-field lines only ("name|sid|ip|port|status|des"), numbers that are not numbers give 0; sorted
    // ascending by sid (stable).
    static std::vector<Server> parseServerList(const std::string& reply);
    static CheckReply parseCheckReply(const std::string& reply);
    // The parts between `sep`; always at least one.
    static std::vector<std::string> split(const std::string& text, char sep);
    // A decimal number of the whole text (blanks around allowed), cut to an int; anything else is 0.
    static std::int32_t toInt(const std::string& text);
};

}  // namespace sdk
