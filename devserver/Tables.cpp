/*
 * Loads a folder of JSON files into memory and gives forgiving access to their cells. Loading
 * throws on a bad folder or an unreadable file, while later lookups answer a missing table, row or
 * cell with an empty value, nullptr, zero or the caller's fallback. `find`, `config` and
 * `configReal` all scan `rows` from the top, so the first fitting row wins.
 */
#include "devserver/Tables.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/codec/Json.h"
#include "engine/core/Error.h"

namespace devserver {

Tables::Tables(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw engine::Error("devserver tables '" + dir + "': not a folder");
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) throw engine::Error("devserver table '" + entry.path().string() + "': cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // The table's name is the file name without its extension: hero.json becomes "hero".
        tables_[entry.path().stem().string()] = engine::Json::parse(text.str(), entry.path().string());
    }
}

const nlohmann::json& Tables::rows(const std::string& table) const {
    // Static, so that the returned reference outlives the call.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = tables_.find(table);
    return it == tables_.end() || !it->second.is_array() ? empty : it->second;
}

const nlohmann::json* Tables::find(const std::string& table, const std::string& key, int value) const {
    // `num` gives 0 for an absent key, so without the `contains` test a search for 0 would match
    // rows that lack the key.
    for (const auto& row : rows(table))
        if (row.is_object() && num(row, key) == value && row.contains(key)) return &row;
    return nullptr;
}

int Tables::num(const nlohmann::json& row, const std::string& key) {
    if (!row.is_object()) return 0;
    auto it = row.find(key);
    if (it == row.end()) return 0;
    // Fractions are cut toward zero: 2.9 reads as 2.
    if (it->is_number()) return static_cast<int>(it->get<double>());
    if (it->is_string()) {
        try {
            return std::stoi(it->get<std::string>());
        } catch (const std::exception&) {
        }
    }
    return 0;
}

std::string Tables::text(const nlohmann::json& row, const std::string& key) {
    if (!row.is_object()) return {};
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

std::vector<std::vector<int>> Tables::groups(const std::string& cell) {
    std::vector<std::vector<int>> out;
    std::vector<int> cur;
    std::string digits;
    auto endNumber = [&] {
        // A lone "-" is dropped because std::stoi would throw on it.
        if (!digits.empty() && digits != "-") cur.push_back(std::stoi(digits));
        digits.clear();
    };
    auto endGroup = [&] {
        endNumber();
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (char c : cell) {
        if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
            // Nine characters at most keep std::stoi within an int; further digits are dropped.
            if (digits.size() < 9) digits += c;
        } else if (c == '}') {
            endGroup();
        } else {
            endNumber();
        }
    }
    // Closes a list without braces such as "1,2,3"; after a closing brace nothing is pending and
    // this adds nothing.
    endGroup();
    return out;
}

int Tables::config(const std::string& id, int fallback) const {
    // A `val` that is not a number is passed over, even a numeric text, which `configReal` would
    // accept.
    for (const auto& row : rows("config"))
        if (text(row, "id") == id && row.contains("val") && row["val"].is_number()) return num(row, "val");
    return fallback;
}

double Tables::configReal(const std::string& id, double fallback) const {
    for (const auto& row : rows("config")) {
        if (text(row, "id") != id || !row.contains("val")) continue;
        const auto& v = row["val"];
        if (v.is_number()) return v.get<double>();
        if (v.is_string()) try {
                return std::stod(v.get<std::string>());
            } catch (const std::exception&) {
                return fallback;
            }
    }
    return fallback;
}

}  // namespace devserver
