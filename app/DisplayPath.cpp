/*
 * Parses a textual path once into typed segments, then searches a display tree for the first
 * object whose line of ancestors fits them. The constructor splits and classifies the text, find()
 * walks the tree, and for an object it can reach it hands the chain from the root's child down to
 * matchesChain(), which compares level by level through matches(). Class names come from the
 * run-time type and are cached per path object. The static helpers need no parsed path and also
 * serve messages and visibility checks.
 */
#include "app/DisplayPath.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace app {
namespace {

// Splits at "/" outside double quotes.
std::vector<std::string> splitPath(std::string_view text) {
    // Starting with one empty part makes a leading, trailing or doubled "/" leave an empty string
    // behind ("a//b" gives "a", "", "b"), which the constructor rejects.
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both characters of an escape are kept, so an escaped quote does not end the quoted
        // stretch; unquote() resolves the escape later.
        if (quoted && c == '\\' && i + 1 < text.size()) {
            parts.back() += c;
            parts.back() += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
            parts.back() += c;
        } else if (c == '/' && !quoted) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Only text with a quote at both ends is changed; anything else comes back as it is, backslashes
// included.
std::string unquote(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        // The bound keeps the closing quote from being taken as the escaped character; a backslash
        // right before it stays a plain backslash.
        if (s[i] == '\\' && i + 2 < s.size()) {
            const char n = s[++i];
            out += n == 'n' ? '\n' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

DisplayPath::DisplayPath(std::string_view text) : text_(text) {
    if (text.empty()) throw engine::Error("empty path");
    for (const std::string& part : splitPath(text)) {
        Segment s;
        if (part.empty()) throw engine::Error("path '" + text_ + "' has an empty segment");
        if (part == "*") {
            s.kind = Segment::Kind::Any;
        } else if (part == "**") {
            s.kind = Segment::Kind::AnyDepth;
        } else if (part.starts_with("text=")) {
            // Tested before the colon, so that `text=Time: 5` is a text and not a class and a
            // name.
            s.kind = Segment::Kind::Text;
            s.name = unquote(part.substr(5));
        } else if (const auto colon = part.find(':'); colon != std::string::npos) {
            s.kind = Segment::Kind::Typed;
            // The first colon divides, so "A:b:c" is class "A" with name "b:c". An empty name part
            // matches objects without a name.
            s.className = part.substr(0, colon);
            s.name = part.substr(colon + 1);
        } else {
            s.name = part;
        }
        segments_.push_back(std::move(s));
    }
}

std::string DisplayPath::className(const engine::DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments go first because they may hold "::" themselves: "a::Box<b::C>" becomes
    // "a::Box" and then "Box".
    name = name.substr(0, name.find('<'));
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

std::optional<std::string> DisplayPath::shownText(const engine::DisplayObject& object) {
    if (const auto* input = dynamic_cast<const engine::TextInput*>(&object)) return input->shownText();
    if (const auto* field = dynamic_cast<const engine::TextField*>(&object)) return field->text();
    return std::nullopt;
}

std::string DisplayPath::describe(const engine::DisplayObject& object) {
    std::string path;
    // Stops at the object without a parent, so the topmost ancestor is not part of the path; for
    // that object alone the class name is returned.
    for (const engine::DisplayObject* o = &object; o && o->parent(); o = o->parent()) {
        std::string segment = o->name();
        if (segment.empty()) segment = className(*o) + "#" + std::to_string(o->parent()->getChildIndex(o));
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path.empty() ? className(object) : path;
}

bool DisplayPath::shown(const engine::DisplayObject& object) {
    for (const engine::DisplayObject* o = &object; o; o = o->parent())
        if (!o->hasVisibleArea()) return false;
    return true;
}

const std::string& DisplayPath::classOf(const engine::DisplayObject& o) const {
    // The insertion succeeds once per type, so demangling runs once; the reference stays valid
    // when the map grows.
    auto [it, added] = classNames_.try_emplace(std::type_index(typeid(o)));
    if (added) it->second = className(o);
    return it->second;
}

bool DisplayPath::matches(const Segment& s, const engine::DisplayObject& o) const {
    switch (s.kind) {
        case Segment::Kind::Any:
            return true;
        case Segment::Kind::Text: {
            const auto t = shownText(o);
            return t && *t == s.name;
        }
        case Segment::Kind::Typed:
            return (s.className == "*" || classOf(o) == s.className) && (s.name == "*" || o.name() == s.name);
        case Segment::Kind::Name:
            // A named object does not answer to its class here; "Class:*" finds it by class.
            return o.name().empty() ? classOf(o) == s.name : o.name() == s.name;
        case Segment::Kind::AnyDepth:
            break;
    }
    return false;
}

bool DisplayPath::matchesChain(const std::vector<engine::DisplayObject*>& chain) const {
    // Glob matching of the segments against the chain of objects from the stage's child down; "**"
    // takes any run of levels, none included.
    const std::size_t n = segments_.size(), m = chain.size();
    std::vector<std::vector<char>> ok(n + 1, std::vector<char>(m + 1, 0));
    ok[n][m] = 1;
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            const Segment& s = segments_[i];
            if (s.kind == Segment::Kind::AnyDepth)
                ok[i][j] = ok[i + 1][j] || (j < m && ok[i][j + 1]);
            else
                ok[i][j] = j < m && matches(s, *chain[j]) && ok[i + 1][j + 1];
        }
    }
    return ok[0][0];
}

engine::DisplayObject* DisplayPath::find(engine::DisplayObject& root, bool touchable) const {
    std::vector<engine::DisplayObject*> chain;
    std::function<engine::DisplayObject*(engine::DisplayObject&)> walk =
        [&](engine::DisplayObject& node) -> engine::DisplayObject* {
        const auto* container = dynamic_cast<const engine::DisplayObjectContainer*>(&node);
        if (!container) return nullptr;
        // A copy: matching reads texts only, but a child list may change under a long walk.
        const auto children = container->children();
        for (const auto& child : children) {
            chain.push_back(child.get());
            bool reachable = true;
            if (touchable)
                for (std::size_t k = 0; k + 1 < chain.size(); ++k)
                    reachable = reachable && chain[k]->touchable();
            // A match that is not shown does not end the search; its children and later siblings
            // are still tried.
            if (reachable && matchesChain(chain) && shown(*child)) return child.get();
            if (auto* found = walk(*child)) return found;
            chain.pop_back();
        }
        return nullptr;
    };
    return walk(root);
}

}  // namespace app
