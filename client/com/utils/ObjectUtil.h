#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/codec/Amf3ClassRegistry.h"
#include "engine/codec/Value.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/geom/Rectangle.h"

namespace com::utils {

// Placing display objects, freezing animations, geometry, colours, copies and sorting. Angles are degrees
// counted counter-clockwise on a screen whose y axis points down, hence the negative constants.
class ObjectUtil {
public:
    ObjectUtil() = delete;

    static constexpr double DEG = -57.29577951308232;
    static constexpr double RAD = -0.017453292519943295;

    using Object = engine::DisplayObject;
    using Container = engine::DisplayObjectContainer;

    static void setToCenter(const Object& reference, Object& target);
    static void setToTopCenter(const Object& reference, Object& target);
    static void setToTargetCenter(const Object& parent, Object& target);
    static void setToRightBottom(const Object& reference, Object& target);
    static void copyAttribute(const Object& reference, Object& target);
    // The longer side becomes `wid`, the proportions stay.
    static void setScale(Object& sp, double wid);
    static void setChildrenVisible(Container& container, bool b);
    static void sortY(Container& container);
    static std::vector<engine::Ptr<Object>> getChildrenArr(const Container& container);
    static int getDeth(const Object& object);
    // From the front; with recursion the removed containers lose their own children too (one level).
    static void removeAllChildren(Container& container, bool recursion = false);
    // Touches on or off; off also greys the object.
    static void setEnbled(Object& object, bool b);
    // Random offsets up to maxDis on every frame for `time` seconds, then the position is restored;
    // nothing when the target already listens to frames. `rate` has no effect.
    static void shakeObj(const engine::Ptr<Object>& target, double time = 0.5, double rate = 6,
                         double maxDis = 6);
    // Takes every animatable under the container off the frame clock (not searching below one) and lists
    // those the clock held.
    static void stopAnimation(std::vector<engine::Ptr<engine::IAnimatable>>& list,
                              const Container& container);
    static void resumeAnimation(std::vector<engine::Ptr<engine::IAnimatable>>& list);

    static int sign(double value);
    static double angle(double x1, double y1, double x2, double y2);
    static void angleXY(Object& object, double angle, double length = 1, double x = 0, double y = 0);
    static double distance(double x1, double y1, double x2 = 0, double y2 = 0);
    static double distanceRects(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                                double h2);
    static double distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh);
    // Whether a point lies more than `margin` beyond the rectangle on either axis: a press dragged off.
    static bool beyond(const engine::Rectangle& r, float x, float y, float margin) {
        return x < r.x - margin || y < r.y - margin || x > r.x + r.width + margin ||
               y > r.y + r.height + margin;
    }
    static double clamp(double value, double min, double max);
    static void clampInRect(Object& object, double x, double y, double width, double height,
                            double padding = 0);
    static double scale(double value, double min, double max, double min2, double max2);
    static double scaleClamp(double value, double min, double max, double min2, double max2);

    template <class T>
    static T next(const T& current, const std::vector<T>& options, bool loop = true) {
        if (options.empty()) return current;
        const auto it = std::find(options.begin(), options.end(), current);
        const long i = it == options.end() ? -1 : static_cast<long>(it - options.begin());
        const long n = static_cast<long>(options.size());
        if (i + 1 >= n) return loop ? options.front() : options.back();
        return options[static_cast<std::size_t>(i + 1)];
    }
    template <class T>
    static T prev(const T& current, const std::vector<T>& options, bool loop = true) {
        if (options.empty()) return current;
        const auto it = std::find(options.begin(), options.end(), current);
        const long n = static_cast<long>(options.size());
        if (it == options.end())
            return loop ? options[static_cast<std::size_t>(std::max(0L, n - 2))] : options.front();
        const long i = static_cast<long>(it - options.begin());
        if (i == 0) return loop ? options.back() : options.front();
        return options[static_cast<std::size_t>(i - 1)];
    }
    template <class T>
    static T swap(const T& current, const T& a, const T& b) {
        return current == a ? b : a;
    }

    static std::uint32_t getColorRGB(std::uint32_t r = 0, std::uint32_t g = 0, std::uint32_t b = 0);
    static std::uint32_t getColorHSV(double h, double s, double v);
    static std::uint32_t getRed(std::uint32_t color) { return (color >> 16) & 0xFF; }
    static std::uint32_t getGreen(std::uint32_t color) { return (color >> 8) & 0xFF; }
    static std::uint32_t getBlue(std::uint32_t color) { return color & 0xFF; }

    // A listing of the members, one per line, nested values in braces; nothing below level 20.
    static std::string deepObjectToString(const engine::Value& object, int level = 0,
                                          std::string output = "");
    // A deep copy by an AMF3 write and read; records keep their class when the registry has it.
    static engine::Value clone(const engine::Value& source,
                               const engine::Amf3ClassRegistry* registry = nullptr);
    // A deep copy of the same class: an object keeps its class name, a typed record its C++ class (its
    // alias must be in the registry; throws engine::Error otherwise).
    static engine::Value baseClone(const engine::Value& source,
                                   const engine::Amf3ClassRegistry* registry = nullptr);

    static bool isString(const engine::Value& v) { return v.isString(); }
    static bool isNumber(const engine::Value& v) { return v.isNumber(); }
    static bool isBoolean(const engine::Value& v) { return v.isBool(); }
    // A value of the data model never holds a function.
    static bool isFunction(const engine::Value&) { return false; }

    // Fisher-Yates, in place.
    template <class T, class R = std::minstd_rand>
    static void shuffle(std::vector<T>& list, R&& random = R(std::random_device{}())) {
        for (std::size_t i = list.size(); i-- > 1;) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            std::swap(list[i], list[pick(random)]);
        }
    }
    // The game's quicksort: the order of equal keys follows from its exact steps.
    template <class T>
    static void sort(std::vector<T>& list, bool ascending = true) {
        sortBy(
            list, [](const T& e) -> const T& { return e; }, ascending);
    }
    template <class T, class P>
    static void sortBy(std::vector<T>& list, P property, bool ascending = true) {
        if (list.empty()) return;
        quick(list, property, ascending, 0, static_cast<long>(list.size()) - 1);
    }

private:
    template <class T, class P>
    static auto keyOf(const T& e, P& property) {
        if constexpr (requires { std::invoke(property, *e); })
            return std::invoke(property, *e);
        else
            return std::invoke(property, e);
    }
    template <class T, class P>
    static void quick(std::vector<T>& list, P& property, bool ascending, long left, long right) {
        long i = left, j = right;
        const auto pivot = keyOf(list[static_cast<std::size_t>((left + right + 1) / 2)], property);
        while (i <= j) {
            if (ascending) {
                while (keyOf(list[static_cast<std::size_t>(i)], property) < pivot) ++i;
                while (keyOf(list[static_cast<std::size_t>(j)], property) > pivot) --j;
            } else {
                while (keyOf(list[static_cast<std::size_t>(i)], property) > pivot) ++i;
                while (keyOf(list[static_cast<std::size_t>(j)], property) < pivot) --j;
            }
            if (i <= j) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (left < j) quick(list, property, ascending, left, j);
        if (i < right) quick(list, property, ascending, i, right);
    }
};

}  // namespace com::utils
