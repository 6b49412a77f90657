// The web services' texts before login (server list, version check) and the launcher's update list:
// any text is read without a crash; a list that is accepted names only paths below the asset folder.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/UpdateList.h"
#include "client/sdk/ServerReplies.h"
#include "engine/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto servers = sdk::ServerReplies::parseServerList(text);
    for (std::size_t i = 1; i < servers.size(); ++i)
        if (servers[i - 1]->sid > servers[i]->sid) std::abort();
    (void)sdk::ServerReplies::parseCheckReply(text);
    try {
        const auto list = UpdateList::parse(text);
        for (const auto& line : list.files) {
            const auto path = UpdateList::pathOf(line);
            if (path.empty() || path.front() == '/' || path.find('\\') != path.npos) std::abort();
            for (std::size_t at = 0; at <= path.size();) {
                const std::size_t end = std::min(path.find('/', at), path.size());
                const auto seg = path.substr(at, end - at);
                if (seg.empty() || seg == "." || seg == "..") std::abort();
                at = end + 1;
            }
        }
    } catch (const engine::Error&) {
    }
    return 0;
}
