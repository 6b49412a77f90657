/*
 * Converts animation records to and from decoded AMF3 values. Each record type has a reader,
 * called with one member name and value at a time, and a writer that lists the members under the
 * same names; the two must stay in step, or a map written and read back loses data. Nested records
 * travel as typed vectors, which listValue builds and toList reads. toAnimationMap and toValue do
 * the same for a whole map of animations.
 */
#include "client/spriter/core/SpriterAliases.h"

#include <cmath>
#include <string>

namespace spriter::core {

namespace {

using engine::Value;

// Doubles are cut toward zero, so 12.9 gives 12 and -12.9 gives -12. The range is tested first
// because casting a double that does not fit 32 bits is undefined in C++. NaN fails both
// comparisons, hence the separate finite test. Values out of range give 0; they are not clamped.
std::int32_t toInt(const Value& v) {
    if (v.isInt()) return v.asInt();
    if (v.isDouble()) {
        const double d = v.asDouble();
        if (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0) return 0;
        return static_cast<std::int32_t>(d);
    }
    return 0;
}
// A value that is no number gives 0, even for members whose default is 1, such as scaleX or alpha.
double toDouble(const Value& v) {
    return v.isNumber() ? v.asDouble() : 0;
}
// Ids may arrive as numbers although Timeline keeps its id as text. A double goes through toInt
// first, so 7.0 gives "7" and not "7.000000".
std::string toText(const Value& v) {
    if (v.isString()) return v.asString();
    if (v.isInt()) return std::to_string(v.asInt());
    if (v.isDouble()) return std::to_string(toInt(v));
    return {};
}
// NaN counts as true, since it compares unequal to 0.
bool toBool(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asDouble() != 0;
    return false;
}

// Items of a typed vector or a dense array, as records of T (other items are skipped).
template <class T>
std::vector<std::shared_ptr<T>> toList(const Value& v) {
    std::vector<std::shared_ptr<T>> out;
    // Points into `v`, so the items are read in place; it stays null when `v` is neither kind of
    // list, and the result is then empty.
    const std::vector<Value>* items = nullptr;
    if (v.isVectorObject()) items = &v.asVectorObject().items;
    if (v.isArray()) items = &v.asArray().dense;
    if (!items) return out;
    out.reserve(items->size());
    for (const auto& item : *items) {
        // Only records of exactly type T get through. Skipped items leave no gap, so later records
        // move to lower indices; ChildReference finds its timeline and key by index and depends on
        // those positions.
        if (!item.isTyped() || item.asTypedRecord().type != std::type_index(typeid(T))) continue;
        out.push_back(item.asTyped<T>());
    }
    return out;
}

// The alias names the element type and must be the one T is registered under. Null records are
// dropped, which shifts later indices down just as in toList.
template <class T>
Value listValue(const char* alias, const std::vector<std::shared_ptr<T>>& list) {
    std::vector<Value> items;
    items.reserve(list.size());
    for (const auto& r : list)
        if (r) items.push_back(Value::typed(alias, r));
    return Value::vectorObject(alias, std::move(items));
}

}  // namespace

void SpriterAliases::registerAliases(engine::Amf3ClassRegistry& registry) {
    // A member absent from the data keeps the default of the struct, so a key without scaleX is
    // drawn at scale 1. Unknown member names are ignored.
    registry.add<TimelineKey>(
        TIMELINE_KEY,
        [](TimelineKey& k, const std::string& m, const Value& v) {
            if (m == "id")
                k.id = toInt(v);
            else if (m == "time")
                k.time = toInt(v);
            else if (m == "spin")
                k.spin = toInt(v);
            else if (m == "pieceName")
                k.pieceName = toText(v);
            else if (m == "x")
                k.x = toDouble(v);
            else if (m == "y")
                k.y = toDouble(v);
            else if (m == "pivotX")
                k.pivotX = toDouble(v);
            else if (m == "pivotY")
                k.pivotY = toDouble(v);
            else if (m == "scaleX")
                k.scaleX = toDouble(v);
            else if (m == "scaleY")
                k.scaleY = toDouble(v);
            else if (m == "angle")
                k.angle = toDouble(v);
            else if (m == "alpha")
                k.alpha = toDouble(v);
            else if (m == "pixelPivotX")
                k.pixelPivotX = toInt(v);
            else if (m == "pixelPivotY")
                k.pixelPivotY = toInt(v);
        },
        [](const TimelineKey& k, Value::Members& out) {
            out = {{"id", k.id},
                   {"time", k.time},
                   {"spin", k.spin},
                   {"pieceName", k.pieceName},
                   {"x", k.x},
                   {"y", k.y},
                   {"pivotX", k.pivotX},
                   {"pivotY", k.pivotY},
                   {"scaleX", k.scaleX},
                   {"scaleY", k.scaleY},
                   {"angle", k.angle},
                   {"alpha", k.alpha},
                   {"pixelPivotX", k.pixelPivotX},
                   {"pixelPivotY", k.pixelPivotY}};
        });
    registry.add<Timeline>(
        TIMELINE,
        [](Timeline& t, const std::string& m, const Value& v) {
            // The whole key list is replaced at once, in the order of the data; nothing here sorts
            // it by time.
            if (m == "id")
                t.id = toText(v);
            else if (m == "keys")
                t.keys = toList<TimelineKey>(v);
        },
        [](const Timeline& t, Value::Members& out) {
            out = {{"id", t.id}, {"keys", listValue(TIMELINE_KEY, t.keys)}};
        });
    registry.add<ChildReference>(
        CHILD_REFERENCE,
        [](ChildReference& r, const std::string& m, const Value& v) {
            if (m == "id")
                r.id = toInt(v);
            else if (m == "timeline")
                r.timeline = toInt(v);
            else if (m == "key")
                r.key = toInt(v);
            else if (m == "zIndex")
                r.zIndex = toInt(v);
        },
        [](const ChildReference& r, Value::Members& out) {
            out = {{"id", r.id}, {"timeline", r.timeline}, {"key", r.key}, {"zIndex", r.zIndex}};
        });
    registry.add<MainlineKey>(
        MAINLINE_KEY,
        [](MainlineKey& k, const std::string& m, const Value& v) {
            // A fresh list is made for each key read. A closing key that shared its list with the
            // first key therefore has its own list after a round trip, and changing one no longer
            // changes the other.
            if (m == "id")
                k.id = toInt(v);
            else if (m == "time")
                k.time = toInt(v);
            else if (m == "refs")
                k.refs = std::make_shared<MainlineKey::RefList>(toList<ChildReference>(v));
        },
        [](const MainlineKey& k, Value::Members& out) {
            // Lets a key with a null list be written with an empty vector. Being a const object
            // that outlives the call, it can be bound by reference, without copying either list.
            static const MainlineKey::RefList none;
            out = {{"id", k.id},
                   {"time", k.time},
                   {"refs", listValue(CHILD_REFERENCE, k.refs ? *k.refs : none)}};
        });
    registry.add<Mainline>(
        MAINLINE,
        [](Mainline& l, const std::string& m, const Value& v) {
            if (m == "keys") l.keys = toList<MainlineKey>(v);
        },
        [](const Mainline& l, Value::Members& out) {
            out = {{"keys", listValue(MAINLINE_KEY, l.keys)}};
        });
    registry.add<Animation>(
        ANIMATION,
        [](Animation& a, const std::string& m, const Value& v) {
            // A mainline of any other type is ignored, which leaves the empty Mainline the struct
            // starts with. A null mainline is written as null.
            if (m == "name")
                a.name = toText(v);
            else if (m == "id")
                a.id = toInt(v);
            else if (m == "length")
                a.length = toInt(v);
            else if (m == "position")
                a.position = toInt(v);
            else if (m == "looping")
                a.looping = toBool(v);
            else if (m == "timelineList")
                a.timelineList = toList<Timeline>(v);
            else if (m == "mainline" && v.isTyped() &&
                     v.asTypedRecord().type == std::type_index(typeid(Mainline)))
                a.mainline = v.asTyped<Mainline>();
        },
        [](const Animation& a, Value::Members& out) {
            out = {{"name", a.name},
                   {"id", a.id},
                   {"length", a.length},
                   {"position", a.position},
                   {"looping", a.looping},
                   {"timelineList", listValue(TIMELINE, a.timelineList)},
                   {"mainline", a.mainline ? Value::typed(MAINLINE, a.mainline) : Value::null()}};
        });
}

// The static is filled on the first call, and C++ guarantees that this happens once even with
// several threads. Callers share the one registry and get it as const, so no further aliases can
// be added through it.
std::shared_ptr<const engine::Amf3ClassRegistry> SpriterAliases::registry() {
    static const std::shared_ptr<const engine::Amf3ClassRegistry> shared = [] {
        auto r = std::make_shared<engine::Amf3ClassRegistry>();
        registerAliases(*r);
        return r;
    }();
    return shared;
}

// An object without animation records gives an empty map, not null; null means only that the value
// was no object.
std::shared_ptr<AnimationMap> SpriterAliases::toAnimationMap(const Value& value) {
    if (!value.isObject()) return nullptr;
    auto map = std::make_shared<AnimationMap>();
    for (const auto& [name, v] : value.asObject().members) {
        if (!v.isTyped() || v.asTypedRecord().type != std::type_index(typeid(Animation))) continue;
        auto a = v.asTyped<Animation>();
        // Gives each animation in the map a mainline, so readers can go straight to its keys and
        // need only handle an empty list.
        if (!a->mainline) a->mainline = std::make_shared<Mainline>();
        (*map)[name] = a;
    }
    return map;
}

// Entries are named by the map key, not by the animation's own name, matching how toAnimationMap
// reads them. Null animations are left out.
Value SpriterAliases::toValue(const AnimationMap& map) {
    Value out = Value::object();
    for (const auto& [name, a] : map)
        if (a) out[name] = Value::typed(ANIMATION, a);
    return out;
}

}  // namespace spriter::core
