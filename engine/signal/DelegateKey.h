#pragma once
#include <array>
#include <cstring>
#include <type_traits>

namespace engine {

// The address that identifies an object as a listener owner: the most derived object for polymorphic
// types, so that a base pointer and a derived pointer to one object name the same owner.
template <class T>
const void* identityOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return object ? dynamic_cast<const void*>(object) : nullptr;
    else
        return object;
}

// Identity of a listener: (object, member function), a free function, or one particular callable.
struct DelegateKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    bool operator==(const DelegateKey&) const = default;

    template <class F>
    static DelegateKey of(const void* object, F function) {
        static_assert(sizeof(F) <= sizeof(DelegateKey::function), "function pointer too large for a key");
        DelegateKey k;
        k.object = object;
        std::memcpy(k.function.data(), &function, sizeof(F));
        return k;
    }
};

}  // namespace engine
