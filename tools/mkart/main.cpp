// mkart ART_DIR ASSET_ROOT
// Draws every texture that the family descriptions in ART_DIR list (style.json holds the palette, the fonts
// and the atlases), packs each atlas and writes ASSET_ROOT/<folder>/<atlas>.png and .xml.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Figure.h"
#include "FigureWriter.h"
#include "Painter.h"
#include "Weapons.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads the JSON descriptions in one directory, assigns their textures to atlases and renders
// everything through one shared Painter. main fills the atlas map from style.json first, since
// readFamily looks atlases up in it and adds none. All descriptions are read before the first
// atlas is packed, because pack needs the full list of items and sets the positions at which write
// draws them. Loose documents come last and find their portraits among the atlas items by texture
// name. Errors travel as exceptions up to main, which prints them and returns 1.
constexpr int kPadding = 2;

// One texture to draw. spec holds the family defaults merged with the texture's own entry, and w
// and h are the size without padding. x and y stay 0 until pack sets them to the corner of the
// picture itself, inside its padding.
struct Item {
    std::string name;
    std::string family;
    std::string file;
    json spec;
    int w = 0, h = 0;
    bool pressed = false;
    int x = 0, y = 0;
};

// width and height start as the largest area that may be filled. pack lowers height to the used
// part, so a size check against it belongs before packing.
struct Atlas {
    std::string folder;
    int width = 1024, height = 1024;
    std::vector<Item> items;
};

json readJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        // The parser's message does not say which file it was reading, so the path goes in front.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

// The families whose textures come with a pressed state named <name>_down.
bool hasPressedState(const std::string& family) {
    return family == "button" || family == "tab";
}

// Figures and plain pictures that go to a folder of their own each rather than into an atlas.
struct Loose {
    std::string file;
    json doc;
};

// A document with figures or pictures is kept whole for writeLoose; any other must name an atlas
// that is already in the map. names is shared by the calls for all files, so a texture name is
// unique across the atlases and not just within one. descriptionOf relies on this when it searches
// by name alone.
void readFamily(const fs::path& path, std::map<std::string, Atlas>& atlases, std::set<std::string>& names,
                std::vector<Loose>& loose) {
    const json doc = readJson(path);
    const std::string file = path.filename().string();
    if (doc.contains("figures") || doc.contains("pictures")) {
        loose.push_back({file, doc});
        return;
    }
    const std::string atlasName = doc.at("atlas").get<std::string>();
    auto atlas = atlases.find(atlasName);
    if (atlas == atlases.end())
        throw std::runtime_error(file + ": no atlas '" + atlasName + "' in style.json");
    const std::string family = doc.at("family").get<std::string>();
    const json defaults = doc.value("defaults", json::object());
    for (const json& t : doc.at("textures")) {
        json spec = defaults;
        // A merge patch replaces arrays whole and drops a default that the texture sets to null: a
        // default size of [64, 64] and a texture size of [32, 32] give [32, 32].
        spec.merge_patch(t);
        Item item;
        item.name = spec.at("name").get<std::string>();
        item.family = family;
        item.file = file;
        const auto size = spec.at("size");
        item.w = size.at(0).get<int>();
        item.h = size.at(1).get<int>();
        // Checked after the merge, so that a size taken from the defaults is covered too.
        if (item.w <= 0 || item.h <= 0 || item.w > atlas->second.width || item.h > atlas->second.height)
            throw std::runtime_error(file + ": texture '" + item.name + "' has a bad size");
        item.spec = spec;
        std::vector<Item> states{item};
        // A texture opts out with pressedState false. Otherwise a button "ok" yields "ok" and
        // "ok_down", with the same spec and size and only the pressed flag to tell the painter
        // which to draw.
        if (hasPressedState(family) && spec.value("pressedState", true)) {
            Item down = item;
            down.name += "_down";
            down.pressed = true;
            states.push_back(down);
        }
        for (auto& s : states) {
            // Derived names are checked as well, so a texture listed as "ok_down" clashes with the
            // pressed state of a button "ok".
            if (!names.insert(s.name).second)
                throw std::runtime_error(file + ": texture '" + s.name + "' twice");
            atlas->second.items.push_back(std::move(s));
        }
    }
}

// Packs the items; the atlas height shrinks to what is used.
void pack(const std::string& name, Atlas& atlas) {
    std::vector<stbrp_rect> rects(atlas.items.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // The padding is added once per axis and the item then sits half of it in: a 30 x 20
        // texture reserves 32 x 22, and a rectangle at (32, 0) puts its picture at (33, 1).
        // Neighbours thus stay 2 pixels apart, with 1 free at the left and top edges.
        rects[i].w = atlas.items[i].w + kPadding;
        rects[i].h = atlas.items[i].h + kPadding;
    }
    // The packer works in storage owned by the caller, which must live until packing is done. One
    // node per pixel of width lets it place rectangles without rounding their widths.
    std::vector<stbrp_node> nodes(atlas.width);
    stbrp_context ctx;
    stbrp_init_target(&ctx, atlas.width, atlas.height, nodes.data(), static_cast<int>(nodes.size()));
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())))
        throw std::runtime_error("atlas '" + name + "': the textures do not fit " +
                                 std::to_string(atlas.width) + " x " + std::to_string(atlas.height));
    int used = 1;
    for (const auto& r : rects) {
        // The id leads back to the item, so the lookup does not depend on the order of rects.
        auto& item = atlas.items[r.id];
        item.x = r.x + kPadding / 2;
        item.y = r.y + kPadding / 2;
        used = std::max(used, r.y + r.h);
    }
    // Rounds up to a multiple of 4: 101 used rows give 104, and 104 stay 104.
    atlas.height = (used + 3) / 4 * 4;
}

// Needs the positions and the height that pack has set. Picture and XML are built in the same loop
// from the same coordinates, so they agree; the XML reaches the disk only after the PNG has been
// written.
void write(const std::string& name, const Atlas& atlas, const Painter& painter, const fs::path& root) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.width, atlas.height);
    cairo_t* cr = cairo_create(surface);
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << name << ".png\">\n";
    for (const auto& item : atlas.items) {
        cairo_save(cr);
        cairo_rectangle(cr, item.x, item.y, item.w, item.h);
        // The clip keeps a drawing out of its neighbours, and the translation lets the painter
        // work from (0, 0). Clips intersect, so without the save and restore around each item the
        // second one would have nothing left to draw on.
        cairo_clip(cr);
        cairo_translate(cr, item.x, item.y);
        try {
            painter.draw(cr, item.family, item.spec, item.w, item.h, item.pressed);
        } catch (const std::exception& e) {
            // Cairo's handles have no destructors, so both are released by hand before the
            // exception leaves.
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            throw std::runtime_error(item.file + ": texture '" + item.name + "': " + e.what());
        }
        cairo_restore(cr);
        xml << "  <SubTexture name=\"" << item.name << "\" x=\"" << item.x << "\" y=\"" << item.y
            << "\" width=\"" << item.w << "\" height=\"" << item.h << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    cairo_destroy(cr);
    const fs::path dir = root / atlas.folder;
    fs::create_directories(dir);
    const auto status = cairo_surface_write_to_png(surface, (dir / (name + ".png")).string().c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + (dir / (name + ".png")).string() + ": " +
                                 cairo_status_to_string(status));
    std::ofstream out(dir / (name + ".xml"));
    out << xml.str();
    if (!out) throw std::runtime_error("cannot write " + (dir / (name + ".xml")).string());
}

// The reference points into an atlas's item list and stays valid only while no items are added or
// moved, which holds once main has read all the families.
const json& descriptionOf(const std::map<std::string, Atlas>& atlases, const std::string& name) {
    for (const auto& [n, atlas] : atlases)
        for (const auto& item : atlas.items)
            if (item.name == name) return item.spec;
    throw std::runtime_error("no texture '" + name + "'");
}

// "figures": FOLDER writes each role's battle figure (or with "busts", each half-length portrait) to
// ROOT/FOLDER/<name>/, drawn from its portrait's features; "pictures": FOLDER writes each weapon's picture to
// ROOT/FOLDER/<name>/<name>.png.
void writeLoose(const Loose& l, const std::map<std::string, Atlas>& atlases, const Painter& painter,
                const fs::path& root) {
    // Wraps the whole body so that a missing key or a failed drawing is reported with the name of
    // its description file.
    try {
        if (l.doc.contains("figures")) {
            const fs::path dir = root / l.doc.at("figures").get<std::string>();
            // The presence of "busts" selects both the list and the builder. A bust is built from
            // name and portrait alone, while a full figure also gets its whole role entry.
            const bool busts = l.doc.contains("busts");
            const json& list = busts ? l.doc.at("busts") : l.doc.at("roles");
            for (const json& role : list) {
                const std::string name = role.at("name").get<std::string>();
                const json& portrait = descriptionOf(atlases, role.at("portrait").get<std::string>());
                art::writeFigure(busts ? art::bustFigure(painter.style(), name, portrait)
                                       : art::buildFigure(painter.style(), role, portrait),
                                 dir / name);
            }
            std::cout << "mkart: " << l.doc["figures"].get<std::string>() << "/ " << list.size()
                      << (busts ? " busts\n" : " figures\n");
            return;
        }
        const fs::path dir = root / l.doc.at("pictures").get<std::string>();
        const int w = l.doc.at("size").at(0).get<int>(), h = l.doc.at("size").at(1).get<int>();
        for (const json& t : l.doc.at("textures")) {
            const std::string name = t.at("name").get<std::string>();
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(surface);
            // Mirrored, as the figures that hold it are.
            cairo_translate(cr, w, 0);
            // Together with the translation this maps x to w - x: at w = 100 a point at 10 lands
            // at 90. In the reverse order the picture would end up left of the surface.
            cairo_scale(cr, -1, 1);
            try {
                art::drawWeapon(painter.style(), cr, t.at("weapon").get<std::string>(), t.value("quality", 2),
                                w, h);
            } catch (const std::exception& e) {
                cairo_destroy(cr);
                cairo_surface_destroy(surface);
                throw std::runtime_error("'" + name + "': " + e.what());
            }
            cairo_destroy(cr);
            fs::create_directories(dir / name);
            const auto status =
                cairo_surface_write_to_png(surface, (dir / name / (name + ".png")).string().c_str());
            cairo_surface_destroy(surface);
            if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + name + ".png");
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(l.file + ": " + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkart ART_DIR ASSET_ROOT\n";
        return 2;
    }
    try {
        const fs::path dir = argv[1];
        const json style = readJson(dir / "style.json");
        const Painter painter(style);
        std::map<std::string, Atlas> atlases;
        for (auto& [name, a] : style.at("atlases").items())
            atlases[name] =
                Atlas{a.at("folder").get<std::string>(), a.value("width", 1024), a.value("height", 1024)};
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json" && e.path().filename() != "style.json")
                files.push_back(e.path());
        // Directory iteration has no fixed order. Sorting keeps the order of items, and with it
        // the packing input, the same from run to run.
        std::sort(files.begin(), files.end());
        std::set<std::string> names;
        std::vector<Loose> loose;
        for (const auto& f : files) readFamily(f, atlases, names, loose);
        for (auto& [name, atlas] : atlases) {
            // An atlas that no description uses gets no files.
            if (atlas.items.empty()) continue;
            pack(name, atlas);
            write(name, atlas, painter, argv[2]);
            std::cout << "mkart: " << atlas.folder << "/" << name << " " << atlas.width << " x "
                      << atlas.height << ", " << atlas.items.size() << " textures\n";
        }
        for (const auto& l : loose) writeLoose(l, atlases, painter, argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "mkart: " << e.what() << "\n";
        return 1;
    }
    // Cairo's and fontconfig's caches go, so that leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    // Runs after Cairo's reset, since Cairo's cached fonts can still hold fontconfig objects. The
    // painter is gone by then too, as it lives inside the try block.
    FcFini();
    return 0;
}
