#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace devserver {

// The demo tables, one JSON array of rows per file, read straight from the content folder.
class Tables {
public:
    Tables() = default;
    // Reads every *.json of `dir`; throws engine::Error when the folder or a file cannot be read.
    explicit Tables(const std::string& dir);

    // The rows of a table, an empty array for a table that is not there.
    const nlohmann::json& rows(const std::string& table) const;
    // The first row whose `key` equals `value`, or nullptr.
    const nlohmann::json* find(const std::string& table, const std::string& key, int value) const;
    // A number cell as int (0 when absent, null or not a number).
    static int num(const nlohmann::json& row, const std::string& key);
    static std::string text(const nlohmann::json& row, const std::string& key);
    // "{a,b}{c,d}" -> [[a,b],[c,d]]; "1,2,3" or "{1,2,3}" -> [[1,2,3]]; non-numbers are skipped.
    static std::vector<std::vector<int>> groups(const std::string& cell);
    // A value of the config table by id, or `fallback`.
    int config(const std::string& id, int fallback) const;
    // A real value of the config table (a number or a decimal text), or `fallback`.
    double configReal(const std::string& id, double fallback) const;

    void set(const std::string& table, nlohmann::json rows) { tables_[table] = std::move(rows); }

private:
    std::map<std::string, nlohmann::json> tables_;
};

}  // namespace devserver
