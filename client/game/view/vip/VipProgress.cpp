/*
 * Turns a VIP record and the level list into ready texts and a bar width, without touching any
 * widget.
 */
#include "client/game/view/vip/VipProgress.h"

#include <algorithm>

#include "client/game/data/VipData.h"
#include "engine/core/Log.h"

namespace game::view::vip {

VipProgress VipProgress::of(const game::data::VipData& record,
                            const std::vector<std::shared_ptr<game::data::VipData>>& levels,
                            float trackWidth) {
    VipProgress p;
    p.currLevel = std::to_string(record.id);
    // Levels are found by position, so entry i must be level i. Record 3 looks at entry 4; a
    // negative id looks at entry 0.
    const std::size_t nextIndex = record.id + 1 >= 1 ? static_cast<std::size_t>(record.id + 1) : 0;
    const auto next = nextIndex < levels.size() ? levels[nextIndex] : nullptr;
    if (!next) {
        p.missing = "N/A";
        p.barText = "N/A";
        return p;
    }
    p.nextLevel = std::to_string(next->id);
    // Free diamonds count only up to the level's own limit, and not in the bar: with 500 needed,
    // 200 held, 50 free and a limit of 30, the strip shows 270 and "200/500", filled to 0.4.
    const int levelFree = record.baseVip ? record.baseVip->free : 0;
    p.missing = std::to_string(next->diamond - record.diamond - std::min(record.free, levelFree));
    p.barText = std::to_string(record.diamond) + "/" + std::to_string(next->diamond);
    if (next->diamond <= 0) {
        // A next level without a threshold counts as reached.
        engine::log::warn("[VipDlg] VIP level " + p.nextLevel + " has no diamond threshold");
        p.fillWidth = trackWidth;
    } else {
        p.fillWidth =
            std::clamp(static_cast<float>(record.diamond) / static_cast<float>(next->diamond) * trackWidth,
                       0.f, trackWidth);
    }
    return p;
}

}  // namespace game::view::vip
