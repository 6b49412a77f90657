#pragma once
#include <memory>
#include <optional>

#include "client/game/data/HeroData.h"
#include "client/game/net/data/vo/UpgradeVo.h"
#include "client/game/view/viewBase/WinHeroIcoRenderBase.h"

namespace game::view::gameover {

// One hero of the win dialog: its icon, the experience bar and the experience gained; on a level-up the
// bar fills, empties and refills to the new level's share, and the icon shows the new level.
class WinHeroIcoRender : public viewBase::WinHeroIcoRenderBase {
public:
    // What the list gives a row: the hero's result, its level before the battle and the stage's experience
    // (none without a stage: an arena fight gives none and the row says "0").
    struct Row {
        std::shared_ptr<game::net::data::vo::UpgradeVo> record;
        std::int32_t levelBefore = 0;
        std::optional<std::int32_t> stageExp;
    };

    WinHeroIcoRender();
    // The hero's result; `levelBefore` is its level before the battle; `stageExp` the stage's experience
    // (none without a stage: an arena fight gives none and the row says "0").
    void setData(const game::net::data::vo::UpgradeVo& record, std::int32_t levelBefore,
                 std::optional<std::int32_t> stageExp);
    void dispose() override;

    // The bar share of experience `exp` at `level`: above 1, below 0 or without a row it is 1.
    static double fraction(std::int32_t level, std::int32_t exp);

    bool levelUp() const { return levelUp_; }
    const std::shared_ptr<game::data::HeroData>& hero() const { return hero_; }

protected:
    // The item is a Row.
    void onDataChanged() override;

private:
    void barTo(double fraction, double seconds, double delay, std::function<void()> done);

    std::shared_ptr<game::data::HeroData> hero_;
    bool levelUp_ = false;
};

}  // namespace game::view::gameover
