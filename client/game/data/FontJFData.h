#pragma once
#include <string>

namespace game::data {

// Script conversions between simplified and traditional characters; this edition keeps texts as they are.
class FontJFData {
public:
    static std::string changeJ2F(std::string text) { return text; }
    static std::string changeF2J(std::string text) { return text; }
    static std::string changeJtFont(std::string text) { return text; }
};

}  // namespace game::data
