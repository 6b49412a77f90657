#pragma once
#include <functional>
#include <tuple>
#include <utility>

namespace com::utils {

// Binds trailing arguments to a function.
class Delegate {
public:
    Delegate() = delete;

    // A function that, called with any arguments, calls fn with those arguments followed by `args`; the
    // result is dropped.
    template <class F, class... B>
    static auto createFunction(F fn, B... args) {
        return [fn = std::move(fn), bound = std::make_tuple(std::move(args)...)](auto&&... given) {
            std::apply(
                [&](const auto&... b) { std::invoke(fn, std::forward<decltype(given)>(given)..., b...); },
                bound);
        };
    }
};

}  // namespace com::utils
