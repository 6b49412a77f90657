#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace com::singleton {

// The registry of process-wide instances, keyed by class. Removing a class makes the next
// getInstance create a new object; holders of the old one keep it alive until they let go. Safe from any
// thread: when two threads create the same class at once, both get the instance registered first.
class Singleton {
public:
    template <class T>
    static std::shared_ptr<T> getInstance() {
        if (auto p = find(typeid(T))) return std::static_pointer_cast<T>(p);
        return std::static_pointer_cast<T>(add(typeid(T), std::make_shared<T>()));
    }
    template <class T>
    static bool hasInstance() {
        return find(typeid(T)) != nullptr;
    }
    template <class T>
    static void remove() {
        remove(std::type_index(typeid(T)));
    }
    // Removes the class of the given instance.
    template <class T>
    static void removeInstanceOf(const T& instance) {
        remove(std::type_index(typeid(instance)));
    }
    static std::vector<std::string> instanceNameList();
    static std::size_t intanceCount();

private:
    static std::shared_ptr<void> find(std::type_index t);
    // Registers p unless the class has an instance already; returns the registered one.
    static std::shared_ptr<void> add(std::type_index t, std::shared_ptr<void> p);
    static void remove(std::type_index t);
};

}  // namespace com::singleton
