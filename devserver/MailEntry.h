#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace devserver {

// One mail of a player's mailbox; each attachment is {type, num, custom}.
struct MailEntry {
    int id = 0;
    std::string from;
    std::string content;
    int time = 0;  // expiry, Unix seconds
    std::vector<std::array<int, 3>> items;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MailEntry, id, from, content, time, items)

}  // namespace devserver
