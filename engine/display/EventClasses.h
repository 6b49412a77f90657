#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The event class that events of a type always are, where that is fixed ("touch" is a TouchEvent). A member
// listener that takes another class would never be called, so adding one is refused (see check).
class EventClasses {
public:
    // Declares that events of these types are E (or a subclass of it). Returns true, for use as an
    // initialiser.
    template <class E>
    static bool declare(std::initializer_list<const char*> types) {
        for (const char* t : types) add(t, typeid(E), [] { throw static_cast<E*>(nullptr); });
        return true;
    }
    // Throws engine::Error, naming the type and both classes, when events of `type` are declared as a
    // class that is not a `Listened` (the class a listener takes). Types not declared pass.
    template <class Listened>
    static void check(std::string_view type) {
        check(type, typeid(Listened), [](void (*raise)()) {
            try {
                raise();
            } catch (Listened*) {
                return true;
            } catch (...) {
            }
            return false;
        });
    }

private:
    // `raise` throws a pointer of the declared class; `accepts` tells whether a listener's class catches
    // it, which is exactly whether the declared class is, or derives from, the listener's class.
    static void add(std::string type, const std::type_info& cls, void (*raise)());
    static void check(std::string_view type, const std::type_info& listened,
                      bool (*accepts)(void (*raise)()));
};

}  // namespace engine
