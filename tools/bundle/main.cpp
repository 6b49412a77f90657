// bundle build DIR OUT.dat | bundle dump IN.dat | bundle check IN.dat
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "client/com/singleton/Singleton.h"
#include "client/game/data/BundleWriter.h"
#include "client/game/data/DataDecompress.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Json.h"
#include "engine/core/Error.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, which matters because readBytes uses this for
// bundles as well as JSON text.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw engine::Error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::string s = readText(p);
    return {s.begin(), s.end()};
}

// Entry names in bundle order: DIR/index.json (a list of names, each read from DIR/<name>.json),
// else every *.json of DIR with the tables others depend on first.
std::vector<std::string> entryNames(const fs::path& dir) {
    std::vector<std::string> names;
    fs::path index = dir / "index.json";
    // An index decides alone: other .json files in DIR are ignored, and the listed order and any
    // repeated names are kept.
    if (fs::exists(index)) {
        auto j = engine::Json::parse(readText(index), index.string());
        if (!j.is_array()) throw engine::Error(index.string() + ": expected a list of table names");
        for (const auto& n : j) names.push_back(n.get<std::string>());
        return names;
    }
    // The directory's own order is unspecified, so the sort below is what makes the same DIR give
    // the same entry order everywhere.
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
    // Names of equal rank fall back to alphabetical order: shop, hero, buff, item becomes item,
    // hero, buff, shop.
    auto rank = [](const std::string& n) { return n == "item" ? 0 : n == "equip" ? 1 : n == "hero" ? 2 : 3; };
    std::sort(names.begin(), names.end(),
              [&](const auto& a, const auto& b) { return rank(a) != rank(b) ? rank(a) < rank(b) : a < b; });
    return names;
}

int build(const fs::path& dir, const fs::path& out) {
    std::vector<game::data::BundleWriter::Entry> entries;
    for (const auto& name : entryNames(dir)) {
        // The file named by the table's key is tried first, then the one with the plain name. If
        // neither exists, readText throws and names the second path. The entry keeps the plain
        // name in both cases.
        fs::path file = dir / (game::data::DataDecompress::keyOf(name) + ".json");
        if (!fs::exists(file)) file = dir / (name + ".json");
        auto j = engine::Json::parseOrdered(readText(file), file.string());
        // Both shape checks run before anything is written, so a malformed table ends the build
        // with the old output still in place.
        if (!j.is_array()) throw engine::Error(file.string() + ": expected a list of row objects");
        for (const auto& row : j)
            if (!row.is_object()) throw engine::Error(file.string() + ": every row must be an object");
        entries.push_back({name, engine::Json::toValue(j)});
    }
    auto bytes = game::data::BundleWriter::write(entries);
    // A bare file name has an empty parent path, and there is no directory to create for it.
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    // The bytes go to a sibling such as OUT.dat.tmp first, so a throw before the rename leaves an
    // existing bundle untouched.
    fs::path tmp = out;
    tmp += ".tmp";
    {
        // The enclosing block closes the stream, flushing its buffer, before the rename below
        // moves the file.
        std::ofstream f(tmp, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) throw engine::Error("cannot write " + tmp.string());
    }
    fs::rename(tmp, out);
    return 0;
}

// Prints one array of {"name", "rows"} objects in the order the reader returns the entries, so the
// entry order can be inspected too.
int dump(const fs::path& in) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const auto& e : game::data::BundleWriter::read(readBytes(in))) {
        nlohmann::ordered_json entry;
        entry["name"] = e.name;
        entry["rows"] = engine::Json::fromValue(e.rows);
        all.push_back(std::move(entry));
    }
    std::cout << engine::Json::dump(all, 1) << "\n";
    return 0;
}

int check(const fs::path& in) {
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    auto reader = com::singleton::Singleton::getInstance<game::data::DataDecompress>();
    reader->langue = [](std::string_view key) { return "[" + std::string(key) + "]"; };
    // The result of the check is whether this call returns: an exception skips the "ok" line and
    // reaches main.
    reader->decompress(engine::ByteArray(readBytes(in)));
    std::cout << in.string() << ": ok\n";
    return 0;
}

int usage() {
    std::cerr << "usage: bundle build DIR OUT.dat | bundle dump IN.dat | bundle check IN.dat\n";
    return 2;
}

}  // namespace

// Exit codes are 0 for success, 1 for an exception from a command and 2 for a usage mistake.
// Argument counts must match exactly, so one extra argument also prints the usage.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "build") return build(args[1], args[2]);
        if (args.size() == 2 && args[0] == "dump") return dump(args[1]);
        if (args.size() == 2 && args[0] == "check") return check(args[1]);
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "bundle: " << e.what() << "\n";
        return 1;
    }
}
