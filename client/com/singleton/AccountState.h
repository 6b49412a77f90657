#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace com::singleton {

// What one account leaves in the process. Each value of it registers, once and beside its declaration,
// how it goes back to its start; the logout and the tests run them all through resetAll, so a new
// per-account field needs no list of its own anywhere:
//     inline static int seat_index = 0;
//     inline static const com::singleton::AccountState seat_index_account{"EmBattleDlg.seat_index",
//                                                                         seat_index};
// A value is set back to what it held when its registration was made (its initial value); a class with
// more to do registers its own routine instead.
class AccountState {
public:
    template <class T>
    requires(!std::is_invocable_v<T&> && std::is_copy_assignable_v<T>)
        AccountState(std::string name, T& value) {
        add(
            std::move(name), [&value, start = value] { value = start; }, sameAsStart(value));
    }
    AccountState(std::string name, std::function<void()> reset) {
        add(std::move(name), std::move(reset), {});
    }

    // Runs every registered reset, in the order of registration.
    static void resetAll() {
        // By index: a reset may touch a class whose registrations come later.
        for (std::size_t i = 0; i < entries().size(); ++i) {
            const auto reset = entries()[i].reset;
            reset();
        }
    }
    // The registered values that do not stand at their start (values whose start can be compared).
    static std::vector<std::string> changed() {
        std::vector<std::string> names;
        for (const auto& e : entries())
            if (e.atStart && !e.atStart()) names.push_back(e.name);
        return names;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : entries()) out.push_back(e.name);
        return out;
    }

private:
    struct Entry {
        std::string name;
        std::function<void()> reset;
        std::function<bool()> atStart;
    };
    static std::vector<Entry>& entries() {
        static std::vector<Entry> list;
        return list;
    }
    static void add(std::string name, std::function<void()> reset, std::function<bool()> atStart) {
        entries().push_back({std::move(name), std::move(reset), std::move(atStart)});
    }
    // A check of the value against its start, where one is cheap to make: plain values, and empty
    // containers, optionals and pointers.
    template <class T>
    static std::function<bool()> sameAsStart(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return [&value, start = value] { return value == start; };
        } else if constexpr (requires { value.empty(); }) {
            if (value.empty()) return [&value] { return value.empty(); };
        } else if constexpr (requires { value.has_value(); }) {
            if (!value.has_value()) return [&value] { return !value.has_value(); };
        } else if constexpr (requires { static_cast<bool>(value); }) {
            if (!value) return [&value] { return !value; };
        }
        return {};
    }
};

}  // namespace com::singleton
