#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/game/data/JewelLevData.h"

namespace game::view::magicShop::data {

// What the swallow tab previews before it sends: the walk of the fodder's experience over the orb level
// rows of the target's quality, and the bars, texts and stat gain it shows. Rows come from "jewel_lev";
// a level the walk needs and the table lacks throws engine::Error naming the row.
class SwallowPreview {
public:
    struct Walk {
        std::shared_ptr<game::data::JewelLevData> next;  // the row where the walk stopped (or the last)
        std::int32_t total = 0;                          // the running sum of `exp` at the stop
        std::int32_t front = 0;                          // the sum before that row
    };
    struct Shown {
        double expShare = 0;      // the experience bar's part of its length, 0 to 1
        double previewShare = 0;  // the preview bar's part, 0 to 1
        std::string expText;      // "e0 ( + g )  / end"
        std::int32_t nextLevel = 0;
        std::int32_t nextProperty = 0;  // the stat gain shown after " + "
    };

    // The rows of quality `quality` with exp != 0 from `level` up, summed until `gained` falls short.
    static Walk getJewelLevData(std::int32_t level, std::int32_t quality, std::int32_t gained);
    // Whether `gained` covers every level the orb can still climb.
    static bool capped(std::int32_t level, std::int32_t quality, std::int32_t gained);
    // The preview of a target alone (nothing chosen to swallow yet).
    static Shown target(std::int32_t exp, std::int32_t level, std::int32_t quality, std::int32_t control2);
    // The preview with `gained` experience of chosen fodder.
    static Shown fodder(std::int32_t exp, std::int32_t level, std::int32_t quality, std::int32_t control2,
                        std::int32_t gained);
    // The orb's stat value at a level.
    static std::int32_t value(std::int32_t control2, std::int32_t level);
    // The row's `exp` is 0: the orb stands at its top level.
    static bool isTop(std::int32_t level, std::int32_t quality);

    static std::string expText(std::int32_t exp, std::int32_t gained, std::int32_t end);
};

}  // namespace game::view::magicShop::data
