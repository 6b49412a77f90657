#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/common/ChatText.h"
#include "engine/codec/ByteArray.h"

namespace engine {
class DisplayObject;
}

namespace game::common {

// What the chat views and the marquees show of a chat text: item links resolved to item names, colour
// runs (the text always escaped, so player text never turns into markup), lines cut by measured width,
// and the size of a text as it goes on the wire.
class ZRGlobalFunction {
public:
    ZRGlobalFunction() = delete;

    static constexpr const char* GOLD = ChatText::GOLD;
    static constexpr const char* CYAN = ChatText::CYAN;
    static constexpr float FONT_SIZE = 24;

    // Resolves the first link of the first keyword (in the order equ, hero, prop, luck) that occurs; with
    // `isSystem` in marker form (":|name_|quality:|"). A link naming no row stays as it was typed.
    static std::string parseStrToItem(const std::string& str, bool isSystem = false);
    static std::string replaceToItem(const std::string& keyword, const std::string& content,
                                     bool isSystem = false);
    // The link-resolved text cut into lines: each line but the last is the shortest piece whose measured
    // width reaches txt_width. Pieces never split a character.
    static std::vector<std::string> parseText(const std::string& content, float txt_width);
    // The link-resolved text as a wire string (2-byte length, UTF-8), position 0; empty for empty text.
    static engine::ByteArray toStringBytes(const std::string& str);
    // Rows of at most rowMax width units (a character beyond 0xFF counts 2).
    static std::vector<std::string> bytesToString(engine::ByteArray& bytes, int rowMax);
    // One colour run; the content is escaped, so it shows exactly as given.
    static std::string toHTMLStyle(const std::string& color, const std::string& content,
                                   float size = FONT_SIZE);
    // A system announcement: text before the sender's name gold, the name cyan, the rest through
    // giveAddColor. Throws on an empty name.
    static std::string assemblySysMsgColor(const std::string& content, const std::string& name);
    static std::string giveAddColor(const std::string& endLine);
    static std::string getQualityColor(int quality);
    // Scales the object to the screen (both axes).
    static void autoAdaptiveSize(engine::DisplayObject& child);

    // Measured width of a text at the chat font; the text engine's advances unless replaced (tests).
    static inline std::function<float(const std::string&)> measure;
    static float measureText(const std::string& text);
    // The current lucky-star prize table (the lucky-star screens set it); 0 when unset.
    static inline std::function<int()>& currentLuckIssue = ChatText::currentLuckIssue;
};

}  // namespace game::common
