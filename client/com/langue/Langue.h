#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_document;
}

namespace com::langue {

// The language pack languagepack.xml: <langue><item id="key" value="text"/>...</langue>.
class Langue {
public:
    Langue() = delete;

    // Keeps the pack for the rest of the process (a later init replaces it).
    static void init(const std::shared_ptr<pugi::xml_document>& xml);
    // Parses the text of the pack; throws engine::Error when it is no XML document.
    static void initFromText(const std::string& xmlText);
    // The text of the key; "" for a missing key; throws engine::Error "语言包未初始化" before init.
    static std::string getLangue(const std::string& id);
    // getLangue split on "|".
    static std::vector<std::string> getLans(const std::string& id);
    // Item `index` (from 0) of getLans; "" when the list has no such item.
    static std::string getLansItem(const std::string& id, int index);
    static bool isInited();
    // Forgets the pack (tests).
    static void reset();

private:
    static std::unique_ptr<std::unordered_map<std::string, std::string>>& pack();
};

}  // namespace com::langue
