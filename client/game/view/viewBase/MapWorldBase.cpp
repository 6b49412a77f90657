/*
 * Turns a chapter's text layout into display objects. create maps a class name to a chapter id and
 * a file; the constructor then runs build, which reads one record per line and passes it to the
 * matching add helper. Images become children of bg, while stage points and the chapter name are
 * added to the view itself. points_ grows as stages are read, and both the duplicate check and
 * dispose walk it.
 */
#include "client/game/view/viewBase/MapWorldBase.h"

#include <fstream>
#include <sstream>

#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"

namespace game::view::viewBase {

engine::Ptr<manager::AssetMgr> MapWorldBase::assetMgr() const {
    return manager::AssetMgr::instance();
}

namespace {

constexpr const char* PLAIN_TEXTURE = "ui_ditu_guankajiedian";
constexpr const char* DUNGEON_TEXTURE = "ui_fuben_eyun";
constexpr const char* STAR_TEXTURE = "ui_xingyunxing01_tubiao";

// The given size replaces the texture's own. Touch is off so that a decoration does not take
// touches meant for a button.
engine::Ptr<engine::Image> picture(const std::string& texture, float x, float y, float w, float h) {
    auto img = std::make_shared<engine::Image>(LayoutKit::texture(texture));
    img->setPosition(x, y);
    img->setWidth(w);
    img->setHeight(h);
    img->setTouchable(false);
    return img;
}

// The map's own pictures (bg's and a boss point's frame) are drawn with bilinear smoothing.
engine::Ptr<engine::Image> smoothPicture(const std::string& texture, float x, float y, float w, float h) {
    auto img = picture(texture, x, y, w, h);
    img->setSmoothing(engine::Smoothing::Bilinear);
    return img;
}

}  // namespace

MapWorldBase::MapWorldBase(int chapterId, const std::filesystem::path& file)
    : View(false), chapterId_(chapterId) {
    // build comes first so that the children and registered fields exist when init runs.
    build(file);
    init();
}

const std::vector<std::string>& MapWorldBase::classNames() {
    // The list is built on the first call and shared afterwards, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int id = 1; id <= 25; ++id)
            v.push_back(std::string(PACKAGE) + "Map_world_" + std::to_string(id) + "Base");
        for (int id = 101; id <= 104; ++id)
            v.push_back(std::string(PACKAGE) + "Map_world_" + std::to_string(id) + "Base");
        return v;
    }();
    return names;
}

int MapWorldBase::chapterOf(const std::string& className) {
    const std::string head = std::string(PACKAGE) + "Map_world_", tail = "Base";
    // The length check makes sure that head and tail do not overlap and that at least one
    // character lies between them.
    if (className.size() <= head.size() + tail.size() || className.compare(0, head.size(), head) != 0 ||
        className.compare(className.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string digits = className.substr(head.size(), className.size() - head.size() - tail.size());
    // At most three digits keeps stoi from overflowing, and refusing a leading zero gives each
    // chapter a single spelling: "101" yields 101, "01" yields 0, and "26" passes here but fails
    // the range test below.
    if (digits.empty() || digits.size() > 3 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int id = std::stoi(digits);
    return (id >= 1 && id <= 25) || (id >= 101 && id <= 104) ? id : 0;
}

engine::Ptr<MapWorldBase> MapWorldBase::create(const std::string& className) {
    const int id = chapterOf(className);
    // Null means only an unknown name; a known chapter whose file cannot be read or parsed ends in
    // an exception from the constructor.
    if (id == 0) return nullptr;
    auto layout = com::view::Clickable::create<MapWorldBase>(
        id, utils::ConverURL::conver("maps/Map_world_" + std::to_string(id) + ".txt"));
    layout->setName("Map_world_" + std::to_string(id) + "Base");
    return layout;
}

void MapWorldBase::build(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw engine::Error("map layout: cannot read " + file.string());
    int lineNo = 0;
    std::string line;
    // Captures lineNo by reference, so a message carries the line being read at that moment; blank
    // and comment lines count too.
    auto fail = [&](const std::string& what) {
        throw engine::Error("map layout " + file.string() + ":" + std::to_string(lineNo) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string record;
        if (!(words >> record)) continue;
        auto number = [&]() {
            float v = 0;
            if (!(words >> v)) fail("a number is missing in \"" + record + "\"");
            return v;
        };
        // Stage ids must be positive and unique across all three kinds, because each one becomes
        // the field name "point_<id>".
        auto id = [&]() {
            int v = 0;
            if (!(words >> v) || v <= 0) fail("a stage id is missing in \"" + record + "\"");
            for (const auto& p : points_)
                if (p.id == v) fail("stage " + std::to_string(v) + " twice");
            return v;
        };
        if (record == "bg") {
            if (bg) fail("a second bg");
            bgWidth_ = number();
            bgHeight_ = number();
            // The offset is optional: "bg 640 900" leaves y at 0, and "bg 640 900 -50" moves the
            // ground up by 50.
            float y = 0;
            if (words >> y) {
            }
            bg = std::make_shared<engine::Sprite>();
            bg->setY(y);
            addChild(bg);
            bg->setName("bg");
            registerField("bg", bg);
            continue;
        }
        // addImage puts its picture into bg, and the points must be added after it to lie on top.
        if (!bg) fail("\"" + record + "\" before bg");
        if (record == "image") {
            std::string texture;
            if (!(words >> texture)) fail("an image without a texture");
            // Separate declarators are evaluated from left to right; number() calls passed
            // directly as arguments would have no fixed order and could swap the values.
            const float x = number(), y = number(), w = number(), h = number();
            // Both factors are optional: with none given they stay 1, and with one given only sx
            // changes.
            float sx = 1, sy = 1;
            if (words >> sx) {
                if (words >> sy) {
                }
            }
            addImage(texture, x, y, w, h, sx, sy);
        } else if (record == "boss") {
            const int pid = id();
            const float x = number(), y = number();
            std::string frame;
            if (!(words >> frame)) fail("a boss point without its frame");
            addBoss(pid, x, y, frame);
        } else if (record == "plain" || record == "dungeon") {
            const int pid = id();
            const float x = number(), y = number();
            addButton(pid, record == "plain" ? Kind::Plain : Kind::Dungeon, x, y);
        } else if (record == "pointname") {
            if (pointname) fail("a second pointname");
            const float x = number(), y = number();
            addPointname(x, y);
        } else {
            fail("unknown record \"" + record + "\"");
        }
        // Leftover words are an error: "plain 5 10 20 30" is refused because of the 30.
        std::string rest;
        if (words >> rest) fail("more than the record holds: \"" + rest + "\"");
    }
    // These two checks concern the file as a whole, so they report no line number.
    if (!bg) throw engine::Error("map layout " + file.string() + ": no bg");
    if (!pointname) throw engine::Error("map layout " + file.string() + ": no pointname");
}

void MapWorldBase::addImage(const std::string& texture, float x, float y, float w, float h, float sx,
                            float sy) {
    auto img = smoothPicture(texture, x, y, w, h);
    // Multiplies the current scale instead of replacing it, which would discard the scale the
    // picture already has.
    if (sx != 1) img->setScaleX(sx * img->scaleX());
    if (sy != 1) img->setScaleY(sy * img->scaleY());
    bg->addChild(img);
}

void MapWorldBase::addBoss(int id, float x, float y, const std::string& frame) {
    auto point = std::make_shared<engine::Sprite>();
    point->setPosition(x, y);
    addChild(point);
    const std::string name = "point_" + std::to_string(id);
    point->setName(name);
    // Parts are added from back to front: backing, head, button, stars. Together they span x -1 to
    // 86 and y -2 to 102, which is BOSS_W 87 by BOSS_H 104.
    point->addChild(smoothPicture("ui_touxiangdi02_01", -1, -2, 86, 84));
    auto head = picture("photo_101", 11, 7, 67, 67);
    head->setName("head");
    point->addChild(head);
    auto headBtn = std::make_shared<engine::Button>(LayoutKit::texture(frame));
    headBtn->setName("headBtn");
    headBtn->setWidth(86);
    headBtn->setHeight(84);
    point->addChild(headBtn);
    // Lower middle, right, left.
    const struct {
        const char* name;
        float x, y;
    } stars[] = {{"star_1", 30, 76}, {"star_2", 59, 64}, {"star_0", -1, 65}};
    for (const auto& s : stars) {
        auto star = picture(STAR_TEXTURE, s.x, s.y, 25, 26);
        star->setName(s.name);
        point->addChild(star);
    }
    registerField(name, point);
    // Keeps the frame name with the point, so the button's first texture can still be read later.
    points_.push_back({id, Kind::Boss, point, frame});
}

void MapWorldBase::addButton(int id, Kind kind, float x, float y) {
    // Anything but Plain gets the dungeon texture and size; boss points go through addBoss
    // instead.
    const bool plain = kind == Kind::Plain;
    auto b = std::make_shared<engine::Button>(LayoutKit::texture(plain ? PLAIN_TEXTURE : DUNGEON_TEXTURE));
    const std::string name = "point_" + std::to_string(id);
    b->setName(name);
    b->setPosition(x, y);
    b->setWidth(plain ? 41 : 150);
    b->setHeight(plain ? 41 : 120);
    addChild(b);
    registerField(name, b);
    points_.push_back({id, kind, b, ""});
}

void MapWorldBase::addPointname(float x, float y) {
    pointname = engine::TextField::create(com::view::ViewRuntime::fonts(), 246, 39);
    // This is a copy of the format, so the changes take effect only through setFormat below.
    auto f = pointname->format();
    f.size = 32;
    f.color = 0;
    f.bold = false;
    f.hAlign = engine::HAlign::Center;
    pointname->setFormat(f);
    pointname->setTouchable(false);
    pointname->setText("");
    pointname->setPosition(x, y);
    addChild(pointname);
    registerField("pointname", pointname);
}

// Releases bg and the stage controls before the base class does its own disposal.
void MapWorldBase::dispose() {
    if (bg) bg->dispose();
    for (const auto& p : points_)
        if (p.control) p.control->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
