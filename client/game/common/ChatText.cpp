/*
 * Turns item links such as "[{prop,12}]" into names from the data tables and wraps chat text in
 * escaped, coloured FONT runs. With isSystem set, parseStrToItem leaves a resolved name between
 * markers together with its quality, and giveAddColor later splits at those same markers to colour
 * the name. Both directions must therefore agree on MARK and QUALITY_MARK. The only shared state
 * is the currentLuckIssue callback, read when a luck link is looked up.
 */
#include "client/game/common/ChatText.h"

#include <charconv>
#include <sstream>
#include <string_view>

#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/LuckyStarData.h"
#include "client/game/utils/ZRLogger.h"
#include "engine/text/TextMarkup.h"

namespace game::common {

namespace {

constexpr std::string_view CLOSE = "}]";
constexpr std::string_view MARK = ":|";
constexpr std::string_view QUALITY_MARK = "_|";

// The whole text must be one number: "12" gives 12, while "12a", an empty text or a value too
// large for int gives 0.
int toInt(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return value;
}

// The piece after the first occurrence of `sep` up to the next one (or the end); empty without `sep`.
std::pair<std::string, std::string> firstTwo(const std::string& text, std::string_view sep, bool& found) {
    auto at = text.find(sep);
    found = at != std::string::npos;
    if (!found) return {text, {}};
    // With "12}] hi" and "}]" the result is "12" and " hi"; a second separator ends the second
    // piece.
    auto from = at + sep.size();
    auto next = text.find(sep, from);
    return {text.substr(0, at),
            text.substr(from, next == std::string::npos ? std::string::npos : next - from)};
}

}  // namespace

ChatText::Row ChatText::lookUp(const std::string& keyword, const std::string& argument) {
    Row row;
    // Generic because the tables hold different row types; each needs only a name and a quality. A
    // null row leaves `found` false, which the caller uses to fall back to the typed link.
    auto take = [&row](const auto& data) {
        if (!data) return;
        row.name = data->name;
        row.quality = static_cast<int>(data->quality);
        row.found = true;
    };
    if (keyword == "[{hero,") {
        take(data::HeroData::hero.getValue(toInt(argument)));
    } else if (keyword == "[{luck,") {
        // A luck argument is "type,pos": "2,5" gives type 2 and position 5. Without a comma,
        // substr takes the whole argument as the type and the position is 0.
        auto comma = argument.find(',');
        const int type = toInt(std::string_view(argument).substr(0, comma));
        const int pos = comma == std::string::npos ? 0 : toInt(std::string_view(argument).substr(comma + 1));
        take(data::LuckyStarData::getLuckItemInfo(currentLuckIssue ? currentLuckIssue() : 0, type, pos));
    } else {
        // Both equ and prop links end here, as they share the goods table.
        take(data::Goods::goods.getValue(toInt(argument)));
    }
    return row;
}

std::string ChatText::replaceToItem(const std::string& keyword, const std::string& content, bool isSystem) {
    auto at = content.find(keyword);
    if (at == std::string::npos) return content;
    const std::string before = content.substr(0, at);
    const auto restFrom = at + keyword.size();
    const auto restEnd = content.find(keyword, restFrom);
    const std::string rest =
        content.substr(restFrom, restEnd == std::string::npos ? std::string::npos : restEnd - restFrom);
    // An unclosed link leaves `closed` false, with everything after the keyword as the argument
    // and nothing in `after`. The fallback name then omits the closing mark, so the text reappears
    // exactly as typed.
    bool closed = false;
    auto [argument, after] = firstTwo(rest, CLOSE, closed);
    const Row row = lookUp(keyword, argument);
    // An unknown item shows the link as it was typed rather than an empty name.
    const std::string name = row.found ? row.name : keyword + argument + (closed ? std::string(CLOSE) : "");
    // A row named Sword of quality 3 becomes ":|Sword_|3:|". An unresolved link gets no markers,
    // since it has no quality to colour by.
    if (isSystem && row.found)
        return before + std::string(MARK) + name + std::string(QUALITY_MARK) + std::to_string(row.quality) +
               std::string(MARK) + after;
    return before + name + after;
}

std::string ChatText::parseStrToItem(const std::string& str, bool isSystem) {
    // The order of this list decides, not the position in the text: with a hero link followed by
    // an equ link, the equ link is the one resolved.
    for (const char* keyword : {"[{equ,", "[{hero,", "[{prop,", "[{luck,"})
        if (str.find(keyword) != std::string::npos) return replaceToItem(keyword, str, isSystem);
    return str;
}

std::string ChatText::toHTMLStyle(const std::string& color, const std::string& content, float size) {
    // The stream prints 24 as "24", where std::to_string would give "24.000000". The colour is
    // inserted without escaping, so it must be a plain colour value and never player text.
    std::ostringstream s;
    s << size;
    return "<FONT COLOR='" + color + "'  SIZE='" + s.str() + "'><B>" + engine::escapeMarkup(content) +
           "</B></FONT>";
}

std::string ChatText::assemblySysMsgColor(const std::string& content, const std::string& name) {
    if (name.empty())
        utils::ZRLogger::error("[ZRGlobalFunction.assemblyStringColor] Can't Find The User Name!");
    bool found = false;
    // If the name does not occur, the whole content comes back as `before`, so the line is gold
    // and the cyan name follows it.
    auto [before, after] = firstTwo(content, name, found);
    return toHTMLStyle(GOLD, before) + toHTMLStyle(CYAN, name) + giveAddColor(after);
}

std::string ChatText::giveAddColor(const std::string& endLine) {
    if (endLine.empty()) return endLine;
    // Plain text still goes out as an escaped run, never as raw markup.
    if (endLine.find(MARK) == std::string::npos) return toHTMLStyle(GOLD, endLine);
    // "Got :|Sword_|3:| now" splits into "Got ", "Sword_|3" and " now". At least one mark is known
    // to be present here, so pieces[1] exists.
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        auto at = endLine.find(MARK, from);
        pieces.push_back(endLine.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + MARK.size();
    }
    auto q = pieces[1].find(QUALITY_MARK);
    // A mark without a quality part is not an item, so the line stays gold with its marks visible.
    if (q == std::string::npos) return toHTMLStyle(GOLD, endLine);
    const std::string name = pieces[1].substr(0, q);
    const int quality = toInt(std::string_view(pieces[1]).substr(q + QUALITY_MARK.size()));
    return toHTMLStyle(GOLD, pieces[0]) + toHTMLStyle(getQualityColor(quality), name) +
           toHTMLStyle(GOLD, pieces.size() > 2 ? pieces[2] : std::string());
}

std::string ChatText::getQualityColor(int quality) {
    // A quality outside 1 to 7, including the 0 that toInt gives for unreadable digits, takes the
    // default colour.
    switch (quality) {
        case 1:
            return "#ffffff";
        case 2:
            return "#66ff33";
        case 3:
            return "#3333ff";
        case 4:
            return "#9933cc";
        case 5:
            return "#ff9900";
        case 6:
            return "#ff3366";
        case 7:
            return "#ffff00";
        default:
            return "#EC2B2B";
    }
}

}  // namespace game::common
