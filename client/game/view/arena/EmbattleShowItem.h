#pragma once
#include <memory>

#include "client/game/view/arena/EmbattleTouch.h"
#include "client/game/view/viewBase/EmbattleShowItemBase.h"

namespace game::data {
class HeroData;
}

namespace game::view::arena {

// A cell of the defence grid: its number picks the row label; its hero shows as portrait and frame.
class EmbattleShowItem final : public viewBase::EmbattleShowItemBase {
public:
    EmbattleShowItem();
    ~EmbattleShowItem() override;

    void setPosIndex(int n);
    int getPosIndex() const { return pos_; }
    const std::shared_ptr<data::HeroData>& data() const { return data_; }
    void setData(std::shared_ptr<data::HeroData> hero);

private:
    int pos_ = 0;
    std::shared_ptr<data::HeroData> data_;
    EmbattleTouch touch_;
};

}  // namespace game::view::arena
