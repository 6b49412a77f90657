/*
 * Turns an SCML document into animations that SpriterClip can play. generateXML serialises the
 * document and looks the text up in the AnimationPool; on a miss, convert walks the entities,
 * readAnimation builds the timelines and the mainline, and readKey reads each timeline key.
 * Mainline references find timelines by list index, so document order is kept. The resulting map
 * is shared, so a change to one of its animations reaches the other holders.
 */
#include "client/spriter/AnimationSet.h"

#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "client/spriter/AnimationPool.h"

namespace spriter {

namespace {

using namespace core;

// Reads through double, so "12.7" gives 12; a value outside the int32 range gives 0, because
// casting it would be undefined.
std::int32_t intAttr(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return 0;
    const double d = a.as_double(0);
    if (!std::isfinite(d) || d >= 2147483648.0 || d < -2147483648.0) return 0;
    return static_cast<std::int32_t>(d);
}

double numAttr(const pugi::xml_node& node, const char* name, double fallback) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return fallback;
    const double d = a.as_double(fallback);
    return std::isfinite(d) ? d : fallback;
}

std::int32_t truncated(double v) {
    if (!std::isfinite(v) || v >= 2147483648.0 || v < -2147483648.0) return 0;
    return static_cast<std::int32_t>(v);
}

// The file's name up to its first dot, without one leading slash.
std::string pieceNameOf(std::string name) {
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// Ids are compared as text, so "1" and "01" differ; no match gives an empty node, which tests
// false.
pugi::xml_node childById(const pugi::xml_node& parent, const char* element, const char* id) {
    for (auto n : parent.children(element))
        if (std::string_view(n.attribute("id").value()) == id) return n;
    return {};
}

// Gives null for a key whose object or bone has no file attribute, and readAnimation then leaves
// it out. A bone key that passes gets no pieceName, and placeKey skips it.
std::shared_ptr<TimelineKey> readKey(const pugi::xml_node& root, const pugi::xml_node& keyNode) {
    pugi::xml_node piece = keyNode.child("object");
    const bool isObject = static_cast<bool>(piece);
    if (!piece) piece = keyNode.child("bone");
    if (!piece || !piece.attribute("file")) return nullptr;

    auto key = std::make_shared<TimelineKey>();
    key->id = intAttr(keyNode, "id");
    key->time = intAttr(keyNode, "time");
    key->spin = intAttr(keyNode, "spin");
    key->x = numAttr(piece, "x", 0);
    key->y = numAttr(piece, "y", 0);
    key->angle = AnimationSet::convertAngle(numAttr(piece, "angle", 0));
    key->alpha = numAttr(piece, "a", 1);
    if (isObject) {
        key->pivotX = numAttr(piece, "pivot_x", 0);
        key->pivotY = numAttr(piece, "pivot_y", 1);
        const auto folder = childById(root, "folder", piece.attribute("folder").value());
        const auto file =
            folder ? childById(folder, "file", piece.attribute("file").value()) : pugi::xml_node();
        if (file) {
            key->pieceName = pieceNameOf(file.attribute("name").value());
            // Pivots are fractions with y measured from the bottom, while the pixel pivot counts
            // from the top: a 100 by 80 file with pivot 0.25, 0.25 gives 25 and 60.
            key->pixelPivotX = truncated(intAttr(file, "width") * key->pivotX);
            key->pixelPivotY = truncated(intAttr(file, "height") * (1 - key->pivotY));
        }
    }
    key->scaleX = numAttr(piece, "scale_x", 1);
    key->scaleY = numAttr(piece, "scale_y", 1);
    return key;
}

std::shared_ptr<Animation> readAnimation(const pugi::xml_node& root, const pugi::xml_node& node) {
    auto anim = std::make_shared<Animation>();
    anim->id = intAttr(node, "id");
    anim->name = node.attribute("name").value();
    anim->length = intAttr(node, "length");
    const pugi::xml_attribute looping = node.attribute("looping");
    // An absent attribute means looping; a present one must be exactly "true".
    anim->looping = !looping || std::string_view(looping.value()) == "true";

    for (auto tl : node.children("timeline")) {
        auto timeline = std::make_shared<Timeline>();
        timeline->id = tl.attribute("id").value();
        for (auto k : tl.children("key"))
            if (auto key = readKey(root, k)) timeline->keys.push_back(std::move(key));
        // Added even when no key was kept, because ChildReference::timeline is an index into this
        // list.
        anim->timelineList.push_back(std::move(timeline));
    }

    auto& keys = anim->mainline->keys;
    for (auto k : node.child("mainline").children("key")) {
        auto key = std::make_shared<MainlineKey>();
        key->id = intAttr(k, "id");
        key->time = intAttr(k, "time");
        for (auto r : k.children("object_ref")) {
            auto ref = std::make_shared<ChildReference>();
            ref->id = intAttr(r, "id");
            ref->timeline = intAttr(r, "timeline");
            ref->key = intAttr(r, "key");
            ref->zIndex = intAttr(r, "z_index");
            key->refs->push_back(std::move(ref));
        }
        keys.push_back(std::move(key));
    }
    // SpriterClip uses the last of several mainline keys only as the end of a segment. With keys
    // at 0 and 800 and length 1000, the added key at 1000 lets the one at 800 be shown. It shares
    // the first key's refs list.
    if (anim->looping && !keys.empty() && anim->length > keys.back()->time) {
        auto closing = std::make_shared<MainlineKey>();
        closing->time = anim->length;
        closing->id = keys.back()->id + 1;
        closing->refs = keys.front()->refs;
        keys.push_back(std::move(closing));
    }
    return anim;
}

}  // namespace

double AnimationSet::convertAngle(double angle) {
    // 90 gives -90, 270 gives 90 and 180 stays 180. Zero returns early so that the result is not
    // negative zero.
    if (angle == 0) return 0;
    return angle >= 180 ? 360 - angle : -angle;
}

std::shared_ptr<AnimationMap> AnimationSet::convert(const pugi::xml_document& document) {
    auto map = std::make_shared<AnimationMap>();
    const pugi::xml_node root = document.document_element();
    for (auto entity : root.children("entity"))
        for (auto a : entity.children("animation")) {
            // A later animation of the same name, even from another entity, replaces the earlier
            // one.
            auto anim = readAnimation(root, a);
            (*map)[anim->name] = std::move(anim);
        }
    return map;
}

std::shared_ptr<AnimationMap> AnimationSet::generateXML(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    auto& pool = AnimationPool::instance()->pool();
    const std::string key = text.str();
    if (auto it = pool.find(key); it != pool.end()) return it->second;
    auto map = convert(document);
    pool.emplace(key, map);
    return map;
}

}  // namespace spriter
