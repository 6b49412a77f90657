#pragma once
#include <memory>

#include "client/game/view/arena/EmbattleTouch.h"
#include "client/game/view/viewBase/EmbattleHeroItemBase.h"

namespace game::data {
class HeroData;
}

namespace game::view::arena {

// A hero tile of the defence editor's list. Its item is an Entry; the list recycles the tile, so
// everything it shows comes from the entry it is given.
class EmbattleHeroItem final : public viewBase::EmbattleHeroItemBase {
public:
    // A hero of the list (null for a padding entry) and whether it stands in the line-up.
    struct Entry {
        std::shared_ptr<data::HeroData> hero;
        bool seated = false;
    };
    EmbattleHeroItem();
    ~EmbattleHeroItem() override;

    std::shared_ptr<data::HeroData> hero() const;

protected:
    void onDataChanged() override;

private:
    EmbattleTouch touch_;
};

}  // namespace game::view::arena
