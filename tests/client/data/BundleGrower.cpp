#include "BundleGrower.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <random>
#include <string>

#include "client/game/data/BundleWriter.h"
#include "client/game/data/DataDecompress.h"
#include "engine/codec/Value.h"

namespace game::data {

namespace {

// Words in several scripts for the text cells, so that names and texts vary like real ones.
const char* const kWords[] = {"Ember",
                              "Vale",
                              "stone",
                              "of",
                              "the",
                              "Nordhaven",
                              "Kettle",
                              "wyrm",
                              "Sable",
                              "\xD0\x92\xD0\xBE\xD0\xBB\xD0\xBA",
                              "\xD0\xA1\xD1\x82\xD1\x80\xD0\xB0\xD0\xB6",
                              "\xE7\x81\xAB\xE7\x84\xB0",
                              "\xE5\xAE\x88\xE6\x8A\xA4\xE8\x80\x85",
                              "\xE5\x89\x91",
                              "\xCE\xA6\xCF\x89\xCF\x82",
                              "Mira",
                              "Ost",
                              "gale",
                              "Thorn"};

// Free text (a name, a description): letters and blanks, no list or range syntax the readers parse.
bool isFreeText(const std::string& t) {
    bool letter = false;
    for (unsigned char ch : t) {
        if (ch == '{' || ch == '}' || ch == ',' || ch == '|' || ch == ':' || ch == '_' || ch == '.' ||
            ch == '/')
            return false;
        if (std::isalpha(ch) || ch >= 0x80) letter = true;
    }
    return letter;
}

// A copy of each row with its own values: a third of the numbers other than the id moved a little,
// half of the free texts made of other words (a later copy replaces the earlier row of its key, as a repeated
// row would). Lists and ranges in text cells stay as they are, so every table still reads.
engine::Value variedRows(const engine::Value& rows, int copies, std::mt19937& rng) {
    std::vector<engine::Value> dense;
    for (int c = 0; c < copies; ++c)
        for (const auto& row : rows.asArray().dense) {
            engine::Value copy = engine::Value::object();
            for (const auto& [name, cell] : row.asObject().members) {
                engine::Value v = cell;
                if (c > 0 && cell.isInt() && rng() % 3 == 0) {
                    const std::int32_t n = cell.asInt();
                    if (name != "id") v = engine::Value(n + static_cast<std::int32_t>(rng() % 97));
                } else if (c > 0 && cell.isDouble() && rng() % 3 == 0) {
                    v = engine::Value(cell.asDouble() * (1 + (rng() % 1000) / 10000.0));
                } else if (c > 0 && cell.isString() && isFreeText(cell.asString()) && rng() % 2 == 0) {
                    std::string text;
                    const std::size_t words = 1 + cell.asString().size() / 6;
                    for (std::size_t w = 0; w < words; ++w)
                        text += (w ? " " : "") + std::string(kWords[rng() % std::size(kWords)]);
                    v = engine::Value(text);
                }
                copy.asObject().set(name, v);
            }
            dense.push_back(copy);
        }
    return engine::Value::array(std::move(dense));
}

}  // namespace

std::vector<std::uint8_t> BundleGrower::grow(const std::vector<std::uint8_t>& bundle, int megabytes) {
    const std::size_t inflated = DataDecompress::inflate(bundle).size();
    const int copies = std::max<int>(1, static_cast<int>((std::size_t(megabytes) << 20) * 5 / 4 / inflated));
    std::mt19937 rng(static_cast<std::uint32_t>(megabytes));
    auto entries = BundleWriter::read(bundle);
    for (auto& e : entries)
        if (DataDecompress::keyOf(e.name) != "config") e.rows = variedRows(e.rows, copies, rng);
    return BundleWriter::write(entries);
}

}  // namespace game::data
