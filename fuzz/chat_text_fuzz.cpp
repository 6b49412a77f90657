// Chat text runs: item links resolved, colour runs built, markup parsed. Player text never turns
// into markup: what is escaped parses back to itself in one colour, and a line without markers keeps
// its text through the colour runs. The first byte picks the system form of the links.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/game/common/ChatText.h"
#include "engine/text/TextMarkup.h"

namespace {
std::string joined(const std::vector<engine::TextRun>& runs) {
    std::string text;
    for (const auto& r : runs) text += r.text;
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    using game::common::ChatText;
    const bool isSystem = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto escapedRuns = engine::parseMarkup(engine::escapeMarkup(text), 0x123456);
    if (joined(escapedRuns) != text) std::abort();
    for (const auto& r : escapedRuns)
        if (r.color != 0x123456) std::abort();

    const std::string resolved = ChatText::parseStrToItem(text, isSystem);
    const std::string coloured = ChatText::giveAddColor(resolved);
    const auto runs = engine::parseMarkup(coloured, 0);
    if (resolved.find(":|") == std::string::npos && joined(runs) != resolved) std::abort();
    // A sender's name out of the text itself, so that it may or may not occur there.
    const std::string name = text.substr(0, std::min<std::size_t>(text.size(), 1 + data[0] % 8));
    if (!name.empty()) (void)engine::parseMarkup(ChatText::assemblySysMsgColor(text, name), 0);
    return 0;
}
