#pragma once
#include <cstdint>
#include <memory>

namespace game::data {
class Goods;
}

namespace game::view::arena {

// One offer of the honour exchange: the item and its price in honour.
struct ConvertEntry {
    std::shared_ptr<data::Goods> widget;
    std::int32_t price = 0;
};

}  // namespace game::view::arena
