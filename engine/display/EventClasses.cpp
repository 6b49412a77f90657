/*
 * Keeps one table from event type to the class its events have, and refuses listeners that take an
 * unrelated class. The class test throws a typed null pointer, so the language's own catch
 * matching decides.
 */
#include "engine/display/EventClasses.h"

#include <functional>
#include <map>

#include "engine/core/Error.h"
#include "engine/display/ClassName.h"
#include "engine/display/EnterFrameEvent.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/TouchEvent.h"

namespace engine {
namespace {

struct Declared {
    std::type_index cls;
    std::string name;
    void (*raise)();
};

template <class E>
Declared declared() {
    // Only the pointer's static type matters, so no E is ever built for the test.
    return Declared{typeid(E), className(typeid(E)), [] { throw static_cast<E*>(nullptr); }};
}

std::map<std::string, Declared, std::less<>>& table() {
    // Built on first use, so a static initialiser in another source file can already add to it.
    static std::map<std::string, Declared, std::less<>> t{
        {Event::TOUCH, declared<TouchEvent>()},
        {Event::ENTER_FRAME, declared<EnterFrameEvent>()},
        {Event::KEY_DOWN, declared<KeyboardEvent>()},
        {Event::KEY_UP, declared<KeyboardEvent>()},
    };
    return t;
}

}  // namespace

void EventClasses::add(std::string type, const std::type_info& cls, void (*raise)()) {
    table().insert_or_assign(std::move(type), Declared{cls, className(cls), raise});
}

void EventClasses::check(std::string_view type, const std::type_info& listened,
                         bool (*accepts)(void (*raise)())) {
    const auto& t = table();
    auto it = t.find(type);
    if (it == t.end() || it->second.cls == std::type_index(listened)) return;
    // For "enterFrame", a KeyboardEvent listener does not catch the thrown EnterFrameEvent
    // pointer, so the check goes on to the error.
    if (accepts(it->second.raise)) return;  // a base class of the declared one
    throw Error("addEventListener: a listener of '" + std::string(type) + "' takes " + className(listened) +
                ", but '" + std::string(type) + "' events are " + it->second.name);
}

}  // namespace engine
