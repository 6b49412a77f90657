#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Error.h"

namespace game::utils {

// One-line diagnostics for development; `error` writes and then always raises.
class ZRLogger {
public:
    ZRLogger() = delete;

    // Lines are written only in a debugging runtime (Main sets this from the device).
    inline static bool debugRuntime =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    template <class... A>
    static void info(const A&... args) {
        line("[Info]:", args...);
    }
    template <class... A>
    static void debug(const A&... args) {
        line("[Debug]:", args...);
    }
    template <class... A>
    static void warn(const A&... args) {
        line("[Warn]", args...);
    }
    template <class... A>
    [[noreturn]] static void error(const A&... args) {
        line("[Error]:", args...);
        throw engine::Error("[Error]:");
    }
    template <class... A>
    static void asset(bool, const A&...) {}

    // Joins the arguments as text with nothing between them (booleans as true/false).
    template <class... A>
    static std::string join(const A&... args) {
        std::ostringstream out;
        out << std::boolalpha;
        ((out << args), ...);
        return out.str();
    }

private:
    template <class... A>
    static void line(std::string_view prefix, const A&... args) {
        if (!debugRuntime) return;
        if constexpr (sizeof...(A) == 0)
            error("[Sorry, print logger not Empty!]");
        else
            write(std::string(prefix) + join(args...));
    }
    static void write(const std::string& text);
};

}  // namespace game::utils
