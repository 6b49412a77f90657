#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/common/ChatText.h"
#include "client/game/data/HeroData.h"
#include "engine/codec/ByteArray.h"
#include "engine/text/TextField.h"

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
    // One bold font run, "<FONT COLOR='c'  SIZE='s'><B>content</B></FONT>"; the content is escaped, so
    // what a player typed shows exactly as given.
    static std::string toHTMLStyle(const std::string& color, const std::string& content,
                                   float size = FONT_SIZE);
    // A system announcement: text before the sender's name gold, the name cyan, the rest through
    // giveAddColor. Throws on an empty name.
    static std::string assemblySysMsgColor(const std::string& content, const std::string& name);
    static std::string giveAddColor(const std::string& endLine);
    static std::string getQualityColor(int quality);
    // Scales the object to the screen (both axes).
    static void autoAdaptiveSize(engine::DisplayObject& child);

    // The entries (with `rid` and `name`) that are not robots, in order: a robot's name is "^." + rid + ".$".
    template <class List>
    static List filtratRobot(const List& users) {
        List out;
        for (const auto& u : users)
            if (u && u->name != "^." + std::to_string(static_cast<std::int64_t>(u->rid)) + ".$")
                out.push_back(u);
        return out;
    }
    // Hero records from server hero records: the table row of each one's type with the record's fields
    // written over it (a type without a row gives the record alone).
    template <class List>
    static std::vector<std::shared_ptr<data::HeroData>> converHeros(const List& list) {
        std::vector<std::shared_ptr<data::HeroData>> out;
        for (const auto& v : list) {
            if (!v) continue;
            auto row = data::HeroData::hero.getValue(static_cast<std::int32_t>(v->type));
            auto hero = row ? row->template cloneAs<data::HeroData>() : std::make_shared<data::HeroData>();
            data::HeroData::copyVO(*hero, *v);
            out.push_back(hero);
        }
        return out;
    }

    // Measured width of a text at the chat font; the text engine's advances unless replaced (tests).
    static inline std::function<float(const std::string&)> measure;
    // The hidden single-line measuring field ("Verdana", bold, size 24, white, left, kerning on), made
    // on the first measurement and kept for the process.
    static inline engine::Ptr<engine::TextField> cacheTF;
    static float measureText(const std::string& text);
    // The current lucky-star prize table (the lucky-star screens set it); 0 when unset.
    static inline std::function<int()>& currentLuckIssue = ChatText::currentLuckIssue;
};

}  // namespace game::common
