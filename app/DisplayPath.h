#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace app {

// A path to display objects by name from the stage down: segments joined by "/", a name (an object
// without a name answers to its most derived class name, as `describe` shows it), "*" one level of any
// name, "**" any number of levels, `text=Some text` (or `text="a/b"`) an object showing that text,
// `Class:Name` an object of that most derived class and name (either part may be "*").
class DisplayPath {
public:
    // Throws engine::Error for an empty path or an empty segment.
    explicit DisplayPath(std::string_view text);
    const std::string& text() const { return text_; }

    // The first match below `root` (not root itself) in depth-first child order that is visible with all
    // its ancestors; with `touchable`, also every ancestor below root lets touches through.
    engine::DisplayObject* find(engine::DisplayObject& root, bool touchable = false) const;

    // The class name without namespace of the object's most derived type.
    static std::string className(const engine::DisplayObject& object);
    // The text the object shows (a text field's text, an input's masked text), if it shows one.
    static std::optional<std::string> shownText(const engine::DisplayObject& object);
    // Names the object for a message: its path from the topmost ancestor, each segment the name or,
    // without one, the class and the index in the parent ("layerPanel/TouchBlocker#2").
    static std::string describe(const engine::DisplayObject& object);
    // Drawn: visible, not transparent, not squashed, and so is every ancestor.
    static bool shown(const engine::DisplayObject& object);

private:
    struct Segment {
        enum class Kind { Name, Any, AnyDepth, Text, Typed } kind = Kind::Name;
        std::string name, className;
    };
    bool matches(const Segment& s, const engine::DisplayObject& o) const;
    bool matchesChain(const std::vector<engine::DisplayObject*>& chain) const;
    const std::string& classOf(const engine::DisplayObject& o) const;

    std::string text_;
    std::vector<Segment> segments_;
    // Demangled class names by type: a walk asks for them at every level of every chain.
    mutable std::unordered_map<std::type_index, std::string> classNames_;
};

}  // namespace app
