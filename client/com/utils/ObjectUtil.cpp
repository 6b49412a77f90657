/*
 * Offers stateless helpers for display objects, plane geometry, colours and dynamic values. The
 * display helpers write directly to the object they are given. stopAnimation and resumeAnimation
 * work as a pair through a list the caller keeps, and shakeObj lives on after its call in an
 * enter-frame listener. The rectangle, clamping and scaling functions build on one another, and
 * baseClone adds a type check to clone.
 */
#include "client/com/utils/ObjectUtil.h"

#include <cmath>
#include <random>

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"
#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/core/Error.h"
#include "engine/display/EnterFrameEvent.h"
#include "engine/display/Event.h"

namespace com::utils {

// Works in the coordinates of the reference's own position, so both objects are expected to share
// a parent: a reference 100 wide at x 20 puts a target 40 wide at x 50.
void ObjectUtil::setToCenter(const Object& reference, Object& target) {
    target.setX(static_cast<float>(reference.x() + (reference.width() - target.width()) * 0.5));
    target.setY(static_cast<float>(reference.y() + (reference.height() - target.height()) * 0.5));
}

void ObjectUtil::setToTopCenter(const Object& reference, Object& target) {
    target.setX(static_cast<float>(reference.x() + (reference.width() - target.width()) * 0.5));
}

// Leaves out the parent's position, as suits a target placed inside it. The result is a whole
// number: a difference of 25.7 gives 12, and -25.7 gives -13.
void ObjectUtil::setToTargetCenter(const Object& parent, Object& target) {
    const auto half = [](double d) { return std::floor(std::trunc(d) / 2); };
    target.setX(static_cast<float>(half(parent.width() - target.width())));
    target.setY(static_cast<float>(half(parent.height() - target.height())));
}

void ObjectUtil::setToRightBottom(const Object& reference, Object& target) {
    target.setX(reference.x() + reference.width() - target.width());
    target.setY(reference.y() + reference.height() - target.height());
}

void ObjectUtil::copyAttribute(const Object& reference, Object& target) {
    target.setX(reference.x());
    target.setY(reference.y());
    target.setWidth(reference.width());
    target.setHeight(reference.height());
}

// Fits the longer side to wid and copies the resulting scale to the other axis, which keeps the
// proportions: an unscaled 200 x 100 object with wid 50 ends at 50 x 25. The size must be set
// first, since the scale is read back from it.
void ObjectUtil::setScale(Object& sp, double wid) {
    if (sp.width() > sp.height()) {
        sp.setWidth(static_cast<float>(wid));
        sp.setScaleY(sp.scaleX());
    } else {
        sp.setHeight(static_cast<float>(wid));
        sp.setScaleX(sp.scaleY());
    }
}

void ObjectUtil::setChildrenVisible(Container& container, bool b) {
    for (const auto& c : container.children()) c->setVisible(b);
}

// Later children are drawn over earlier ones, so ascending y puts the objects lower on the screen
// in front.
void ObjectUtil::sortY(Container& container) {
    container.sortChildren(
        [](const engine::Ptr<Object>& a, const engine::Ptr<Object>& b) { return a->y() < b->y(); });
}

// Returns a copy of the list, so the caller can add or remove children while looping over it.
std::vector<engine::Ptr<engine::DisplayObject>> ObjectUtil::getChildrenArr(const Container& container) {
    return container.children();
}

int ObjectUtil::getDeth(const Object& object) {
    return object.parent() ? object.parent()->getChildIndex(&object) : -1;
}

// With recursion, each removed child that is a container is emptied too, but only that one level:
// containers further down keep their children.
void ObjectUtil::removeAllChildren(Container& container, bool recursion) {
    while (container.numChildren() > 0) {
        auto child = container.removeChildAt(0);
        if (!recursion) continue;
        if (auto inner = std::dynamic_pointer_cast<Container>(child))
            while (inner->numChildren() > 0) inner->removeChildAt(0);
    }
}

// The filter slot is overwritten both ways, so enabling also clears a filter set elsewhere, such
// as one from FilterUtils.
void ObjectUtil::setEnbled(Object& object, bool b) {
    object.setTouchable(b);
    if (b) {
        object.setFilter(std::nullopt);
    } else {
        engine::ColorMatrix grey;
        grey.m = {0.33f, 0.33f, 0.33f, 0, 0, 0.33f, 0.33f, 0.33f, 0, 0,
                  0.33f, 0.33f, 0.33f, 0, 0, 0,     0,     0,     1, 0};
        object.setFilter(grey);
    }
}

void ObjectUtil::shakeObj(const engine::Ptr<Object>& target, double time, double /*rate*/, double maxDis) {
    // An enter-frame listener of any kind on the target blocks the shake. This also keeps a second
    // shake from recording a displaced position as the one to return to.
    if (!target || target->hasEventListener(engine::Event::ENTER_FRAME)) return;
    struct Shake {
        float x, y;
        double elapsed = 0;
        engine::Connection connection;
        std::minstd_rand random{std::random_device{}()};
    };
    // Shared with the listener because it must outlive this call; it also carries the connection
    // the listener needs to end itself.
    auto state = std::make_shared<Shake>();
    // The fraction is dropped, so an object at 10.6 comes to rest at 10 after the shake.
    state->x = std::trunc(target->x());
    state->y = std::trunc(target->y());
    // A strong pointer here would let the object's own listener keep the object alive.
    std::weak_ptr<Object> weak = target;
    state->connection =
        target->addEventListener(engine::Event::ENTER_FRAME, [weak, state, time, maxDis](engine::Event& e) {
            auto t = weak.lock();
            if (!t) return;
            if (auto* frame = dynamic_cast<engine::EnterFrameEvent*>(&e))
                state->elapsed += frame->passedTime();
            if (state->elapsed > time) {
                t->setPosition(state->x, state->y);
                auto keep = state;  // the listener goes with its connection
                keep->connection.disconnect();
                return;
            }
            // Offsets are applied to the stored start, not the current position, so they do not
            // add up and stay within maxDis on each axis.
            std::uniform_real_distribution<double> offset(-maxDis, maxDis);
            t->setPosition(static_cast<float>(state->x + offset(state->random)),
                           static_cast<float>(state->y + offset(state->random)));
        });
}

// Appends to the list without clearing it, and the list's pointers keep the stopped animations
// alive. A child that is itself animatable is not searched further, even when the juggler does not
// hold it; other containers are searched in depth.
void ObjectUtil::stopAnimation(std::vector<engine::Ptr<engine::IAnimatable>>& list,
                               const Container& container) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    auto& juggler = com::view::ViewRuntime::juggler();
    for (const auto& child : container.children()) {
        if (auto anim = std::dynamic_pointer_cast<engine::IAnimatable>(child)) {
            if (juggler.contains(anim.get())) {
                juggler.remove(anim.get());
                list.push_back(anim);
            }
        } else if (auto inner = std::dynamic_pointer_cast<Container>(child)) {
            stopAnimation(list, *inner);
        }
    }
}

void ObjectUtil::resumeAnimation(std::vector<engine::Ptr<engine::IAnimatable>>& list) {
    if (com::view::ViewRuntime::hasJuggler())
        for (const auto& a : list) com::view::ViewRuntime::juggler().add(a);
    // Emptied even when there is no juggler, so a repeated resume adds nothing.
    list.clear();
}

int ObjectUtil::sign(double value) {
    if (value < 0) return -1;
    if (value > 0) return 1;
    return 0;
}

// Degrees in 0..360, as negative atan2 results are moved up a full turn: from (0, 0) to (0, -5)
// gives 270.
double ObjectUtil::angle(double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1) * DEG;
    if (a < 0) a += 360;
    return a;
}

// Counterpart of angle(): puts the object `length` away from (x, y) in direction `a`, in degrees.
void ObjectUtil::angleXY(Object& object, double a, double length, double x, double y) {
    object.setX(static_cast<float>(std::cos(a * RAD) * length + x));
    object.setY(static_cast<float>(std::sin(a * RAD) * length + y));
}

double ObjectUtil::distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Touching edges count as overlap and give 0. Two 10 x 10 rectangles at (0, 0) and (13, 14) have
// gaps 3 and 4, so the distance is 5.
double ObjectUtil::distanceRects(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                                 double h2) {
    const bool overlapX = x1 <= x2 + w2 && x2 <= x1 + w1;
    const bool overlapY = y1 <= y2 + h2 && y2 <= y1 + h1;
    if (overlapX && overlapY) return 0;
    // On an overlapping axis this is zero or negative, so the returns below use only the other
    // axis's gap.
    const double gapX = x1 > x2 + w2 ? x1 - (x2 + w2) : x2 - (x1 + w1);
    const double gapY = y1 > y2 + h2 ? y1 - (y2 + h2) : y2 - (y1 + h1);
    if (overlapX) return gapY;
    if (overlapY) return gapX;
    return std::hypot(gapX, gapY);
}

// The point is a rectangle of zero size, so a point inside or on the edge gives 0.
double ObjectUtil::distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh) {
    return distanceRects(px, py, 0, 0, rx, ry, rw, rh);
}

double ObjectUtil::clamp(double value, double min, double max) {
    // scaleClamp relies on this swap when its target range runs downwards.
    if (min > max) std::swap(min, max);
    return std::min(std::max(value, min), max);
}

// Limits only the object's position; its own size is not considered. Padding above half the area
// crosses the bounds, which clamp then swaps.
void ObjectUtil::clampInRect(Object& object, double x, double y, double width, double height,
                             double padding) {
    object.setX(static_cast<float>(clamp(object.x(), x + padding, x + width - padding)));
    object.setY(static_cast<float>(clamp(object.y(), y + padding, y + height - padding)));
}

// Values outside the source range extrapolate: 20 from 0..10 to 100..200 gives 300. min and max
// must differ, as their difference is the divisor.
double ObjectUtil::scale(double value, double min, double max, double min2, double max2) {
    return min2 + (value - min) / (max - min) * (max2 - min2);
}

double ObjectUtil::scaleClamp(double value, double min, double max, double min2, double max2) {
    return clamp(scale(value, min, max, min2, max2), min2, max2);
}

// Expects components of 0..255; a larger one would spill into its neighbour's bits.
std::uint32_t ObjectUtil::getColorRGB(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// The hue is a fraction of a full turn, cut to whole degrees. h = 0.5 with s = v = 1 gives 180
// degrees, sector 3 and f = 0, hence (p, q, v) = (0, 1, 1), which is 0x00FFFF.
std::uint32_t ObjectUtil::getColorHSV(double h, double s, double v) {
    const int degrees = static_cast<int>(h * 360);
    const double hh = (degrees % 360) / 60.0;
    const int sector = static_cast<int>(std::floor(hh));
    const double f = hh - sector;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // Red, green and blue of each sixth of the wheel; a negative hue takes the first.
    const double sectors[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const auto& rgb = sectors[sector >= 1 && sector <= 5 ? sector : 0];
    const auto channel = [](double c) { return static_cast<std::uint32_t>(std::clamp(c, 0.0, 1.0) * 255); };
    return getColorRGB(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

namespace {

std::string textOf(const engine::Value& v) {
    using K = engine::Value::Kind;
    switch (v.kind()) {
        case K::Undefined:
            return "undefined";
        case K::Null:
            return "null";
        case K::Bool:
            return v.asBool() ? "true" : "false";
        case K::Int:
            return std::to_string(v.asInt());
        case K::Double: {
            const double d = v.asDouble();
            // Whole numbers print without a decimal part, 3.0 as "3"; the size limit keeps the
            // cast within long long.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
                return std::to_string(static_cast<long long>(d));
            std::string s = std::to_string(d);
            while (!s.empty() && s.back() == '0') s.pop_back();
            return s;
        }
        case K::String:
            return v.asString();
        case K::Array: {
            std::string s;
            for (std::size_t i = 0; i < v.asArray().dense.size(); ++i)
                s += (i ? "," : "") + textOf(v.asArray().dense[i]);
            return s;
        }
        default:
            return "[object Object]";
    }
}

}  // namespace

std::string ObjectUtil::deepObjectToString(const engine::Value& object, int level, std::string output) {
    // Ends the descent at a fixed depth, also for an object that contains itself.
    if (level > 20) return output;
    const std::string indent(static_cast<std::size_t>(level), '\t');
    auto member = [&](const std::string& name, const engine::Value& value) {
        output += indent + "[" + name + "] => " + textOf(value);
        // Starts from empty output, so an empty result marks a value without members and no braces
        // are written.
        const std::string inner = deepObjectToString(value, level + 1);
        if (!inner.empty()) output += " {\n" + inner + indent + "}";
        output += "\n";
    };
    if (object.isObject()) {
        for (const auto& [name, value] : object.asObject().members) member(name, value);
    } else if (object.isArray()) {
        const auto& a = object.asArray();
        for (std::size_t i = 0; i < a.dense.size(); ++i) member(std::to_string(i), a.dense[i]);
        for (const auto& [name, value] : a.associative) member(name, value);
    }
    return output;
}

// Copies in depth by an AMF3 round trip, so the copy carries only what the encoding does; both
// directions use the same registry.
engine::Value ObjectUtil::clone(const engine::Value& source, const engine::Amf3ClassRegistry* registry) {
    const auto bytes = engine::Amf3Writer::encode(source, registry);
    return engine::Amf3Reader::decode(bytes, registry);
}

engine::Value ObjectUtil::baseClone(const engine::Value& source, const engine::Amf3ClassRegistry* registry) {
    engine::Value copy = clone(source, registry);
    // A typed source that comes back untyped has lost its class, so this throws instead of
    // returning the plain object.
    if (source.isTyped() && !copy.isTyped())
        throw engine::Error("baseClone: the class '" + source.asTypedRecord().alias + "' is not registered");
    return copy;
}

}  // namespace com::utils
