#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace game::view::comm {

// Whole numbers drawn with digit pictures (prefix + "0".."9") from the shared asset manager.
class GraphicsNumber {
public:
    static constexpr const char* DEFAULT_PREFIX = "ui_dengjishuzi_";
    static constexpr float OVERLAP = 5;

    static std::shared_ptr<GraphicsNumber> instance();

    // A new container with the digits of num - 1 (every caller passes the value plus one), each digit
    // overlapping the one before by 5. Below 1 the value drawn is 0.
    engine::Ptr<engine::Sprite> getNumber(std::int64_t num, const std::string& prefix = DEFAULT_PREFIX) const;
};

}  // namespace game::view::comm
