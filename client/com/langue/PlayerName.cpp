/*
 * Builds random player names from word lists parsed once, in the constructor. The static texts
 * must be set before that, since later changes do not reach an existing object. Each name request
 * checks the configured language, then either picks one English name or joins a first name with
 * two picks from the boy or girl list.
 */
#include "client/com/langue/PlayerName.h"

#include <pugixml.hpp>
#include <random>

#include "client/com/singleton/Singleton.h"
#include "client/game/common/Config.h"
#include "engine/core/Error.h"

namespace com::langue {
namespace {

// Drops empty parts, unlike Langue::getLans, so a stray or trailing bar cannot produce a blank
// name: "a||b|" gives "a" and "b".
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        auto part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!part.empty()) parts.push_back(std::move(part));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

double uniform() {
    // One generator, seeded on first use, serves all later draws.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

std::shared_ptr<PlayerName> PlayerName::instance() {
    return com::singleton::Singleton::getInstance<PlayerName>();
}

PlayerName::PlayerName() {
    pugi::xml_document doc;
    if (XML_CLASS.empty() || !doc.load_buffer(XML_CLASS.data(), XML_CLASS.size()) || !doc.child("username"))
        throw engine::Error("PlayerName: no name document in XML_CLASS");
    // Other ids are ignored, a repeated id replaces the earlier list, and a list that is absent
    // stays empty, which pick turns into an empty string.
    for (auto item : doc.child("username").children("item")) {
        const std::string id = item.attribute("id").as_string();
        auto values = split(item.attribute("value").as_string());
        if (id == "firstname")
            first_ = std::move(values);
        else if (id == "men")
            men_ = std::move(values);
        else if (id == "women")
            women_ = std::move(values);
    }
    english_ = split(EN_NAMES);
}

const std::string& PlayerName::pick(const std::vector<std::string>& list) {
    // A static empty string, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (list.empty()) return none;
    const double r = random ? random() : uniform();
    // Scales the draw to an index: with 4 entries, 0.6 gives 2.4 and so entry 2. The clamp below
    // covers a draw of 1.0, which would give 4, one past the end.
    auto i = static_cast<std::size_t>(r * static_cast<double>(list.size()));
    if (i >= list.size()) i = list.size() - 1;
    return list[i];
}

bool PlayerName::english() {
    return game::common::Config::Device_Lan == "en";
}

std::string PlayerName::getBoyName() const {
    if (english()) return pick(english_);
    // The two draws from men_ are independent and may repeat the same part. C++ leaves the order
    // of the three draws open, so a scripted random should not rely on it.
    return pick(first_) + pick(men_) + pick(men_);
}

std::string PlayerName::getGirlName() const {
    if (english()) return pick(english_);
    return pick(first_) + pick(women_) + pick(women_);
}

}  // namespace com::langue
