#pragma once
#include <functional>
#include <string>

namespace game::common {

// The text side of chat lines, free of any view: item links resolved to item names and colour runs whose
// text is always escaped, so player text never turns into markup. ZRGlobalFunction offers the same.
class ChatText {
public:
    ChatText() = delete;

    static constexpr const char* GOLD = "#FFCC00";
    static constexpr const char* CYAN = "#33FCFC";

    // Resolves the first link of the first keyword (in the order equ, hero, prop, luck) that occurs; with
    // `isSystem` in marker form (":|name_|quality:|"). A link naming no row stays as it was typed.
    static std::string parseStrToItem(const std::string& str, bool isSystem = false);
    static std::string replaceToItem(const std::string& keyword, const std::string& content,
                                     bool isSystem = false);
    // One bold font run, "<FONT COLOR='c'  SIZE='s'><B>content</B></FONT>"; the content is escaped, so
    // it shows exactly as given.
    static std::string toHTMLStyle(const std::string& color, const std::string& content, float size = 24);
    // A system announcement: text before the sender's name gold, the name cyan, the rest through
    // giveAddColor. Throws on an empty name.
    static std::string assemblySysMsgColor(const std::string& content, const std::string& name);
    static std::string giveAddColor(const std::string& endLine);
    static std::string getQualityColor(int quality);

    // The current lucky-star prize table (the lucky-star screens set it); 0 when unset.
    static inline std::function<int()> currentLuckIssue;

private:
    struct Row {
        std::string name;
        int quality = 0;
        bool found = false;
    };
    static Row lookUp(const std::string& keyword, const std::string& argument);
};

}  // namespace game::common
