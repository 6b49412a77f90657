/*
 * Loads an XML language pack into one process-wide map and answers text lookups from it. A null
 * map means that nothing is loaded, which lookups report by throwing, whereas an unknown key
 * merely gives an empty string. List lookups build on the plain one by splitting its text.
 */
#include "client/com/langue/Langue.h"

#include <pugixml.hpp>

#include "engine/core/Error.h"

namespace com::langue {

std::unique_ptr<std::unordered_map<std::string, std::string>>& Langue::pack() {
    static std::unique_ptr<std::unordered_map<std::string, std::string>> texts;
    return texts;
}

void Langue::init(const std::shared_ptr<pugi::xml_document>& xml) {
    if (!xml) throw engine::Error("language pack: no document");
    auto texts = std::make_unique<std::unordered_map<std::string, std::string>>();
    // emplace keeps the first entry when an id is repeated. A document without a "langue" root
    // gives an empty pack that still counts as initialised.
    for (auto item : xml->child("langue").children("item"))
        texts->emplace(item.attribute("id").as_string(), item.attribute("value").as_string());
    // Swapped in only when complete, so a failure while building leaves the previous pack in use.
    pack() = std::move(texts);
}

void Langue::initFromText(const std::string& xmlText) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto result = doc->load_buffer(xmlText.data(), xmlText.size());
    if (!result) throw engine::Error(std::string("language pack: ") + result.description());
    // The strings are copied into the map, so the document may be released after this call.
    init(doc);
}

std::string Langue::getLangue(const std::string& id) {
    if (!pack()) throw engine::Error("语言包未初始化");
    auto it = pack()->find(id);
    return it == pack()->end() ? std::string() : it->second;
}

std::string Langue::getLansItem(const std::string& id, int index) {
    const auto items = getLans(id);
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? items[static_cast<std::size_t>(index)]
               : std::string();
}

std::vector<std::string> Langue::getLans(const std::string& id) {
    const std::string text = getLangue(id);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept so that positions stay fixed: "a||c" gives "a", "" and "c". A missing
    // key therefore gives a list with one empty string, not an empty list.
    for (;;) {
        const auto bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

bool Langue::isInited() {
    return pack() != nullptr;
}

void Langue::reset() {
    pack().reset();
}

}  // namespace com::langue
