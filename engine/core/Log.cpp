#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {
Sink& sink() {
    static Sink s;
    return s;
}
// Messages may come from worker threads (the bundle decode); a sink that logs in turn stays allowed.
std::recursive_mutex& sinkLock() {
    static std::recursive_mutex m;
    return m;
}
const char* label(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warn:
            return "warn";
        case Level::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void write(Level level, std::string_view message) {
    std::lock_guard lock(sinkLock());
    if (sink()) {
        sink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", label(level), static_cast<int>(message.size()), message.data());
}

Sink setSink(Sink s) {
    std::lock_guard lock(sinkLock());
    return std::exchange(sink(), std::move(s));
}

}  // namespace engine::log
