#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine::log {
namespace {
Sink& sink() {
    static Sink s;
    return s;
}
const char* label(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
    }
    return "?";
}
}  // namespace

void write(Level level, std::string_view message) {
    if (sink()) {
        sink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", label(level), static_cast<int>(message.size()), message.data());
}

Sink setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace engine::log
