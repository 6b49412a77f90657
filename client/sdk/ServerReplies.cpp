/*
 * Turns the plain-text replies of the web services into server records and check results. Both
 * parsers rest on split, first by line and then by field, and toInt reads the numeric fields.
 */
#include "client/sdk/ServerReplies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sdk {

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part.
// Field positions therefore stay fixed.
std::vector<std::string> ServerReplies::split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::int32_t ServerReplies::toInt(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin) return 0;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    // Bounds are checked on the double, because casting one outside the int range is undefined.
    // "12.9" becomes 12, "7 \r" becomes 7, "12a" and 3000000000 become 0.
    if (*end != '\0' || !std::isfinite(v) || std::fabs(v) > 2147483647.0) return 0;
    // hexadecimal and exponent forms of strtod are not plain numbers of the list
    for (const char* p = begin; p != end; ++p)
        if (*p == 'x' || *p == 'X' || *p == 'n' || *p == 'N' || *p == 'i' || *p == 'I') return 0;
    return static_cast<std::int32_t>(v);
}

std::vector<ServerReplies::Server> ServerReplies::parseServerList(const std::string& reply) {
    std::vector<Server> list;
    for (const auto& line : split(reply, '\n')) {
        const auto f = split(line, '|');
        // Blank lines drop out here, as does a line whose notice contains a further "|".
        if (f.size() != 6) continue;
        auto s = std::make_shared<ServerInfoData>();
        s->name = f[0];
        s->sid = toInt(f[1]);
        s->ip = f[2];
        s->port = toInt(f[3]);
        s->status = toInt(f[4]);
        s->des = f[5];
        list.push_back(std::move(s));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Server& a, const Server& b) { return a->sid < b->sid; });
    return list;
}

ServerReplies::CheckReply ServerReplies::parseCheckReply(const std::string& reply) {
    const auto f = split(reply, '|');
    // The first element exists even for an empty reply, since split returns at least one part.
    return {f[0], f.size() > 1 ? f[1] : std::string()};
}

}  // namespace sdk
