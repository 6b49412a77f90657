#pragma once
#include <string>

namespace engine {

// Opens an address in the system browser; false when there is none (headless, no desktop).
bool openUrl(const std::string& url);

}  // namespace engine
