#pragma once
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

// Writes to stderr unless a sink is installed (tests capture, the app may silence). Any thread may write;
// the sink is called by one thread at a time.
void write(Level level, std::string_view message);
using Sink = std::function<void(Level, std::string_view)>;
// Returns the previous sink.
Sink setSink(Sink sink);

inline void debug(std::string_view m) {
    write(Level::Debug, m);
}
inline void info(std::string_view m) {
    write(Level::Info, m);
}
inline void warn(std::string_view m) {
    write(Level::Warn, m);
}
inline void error(std::string_view m) {
    write(Level::Error, m);
}

}  // namespace engine::log
