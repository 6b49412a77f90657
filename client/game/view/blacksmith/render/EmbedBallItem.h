#pragma once
#include <memory>

#include "client/game/view/viewBase/EmbedBallItemBase.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith::render {

// One gem socket of the mount tab: closed (the lock), empty (the plus), a mounted gem (its name and
// bonus in green) or a gem chosen here and not yet sent (in white). A tap dispatches "triggered".
class EmbedBallItem : public viewBase::EmbedBallItemBase {
public:
    enum Statue { NoSocket = 0, Empty = 1, Mounted = 2, Chosen = 3 };
    struct Slot {
        std::shared_ptr<data::Goods> gem;  // the table row of a mounted gem, the owned stack of a chosen one
        Statue statue = NoSocket;
        int value = 0;
    };

    EmbedBallItem();

    const Slot& data() const { return data_; }
    void setData(const Slot& slot);

private:
    Slot data_;
};

}  // namespace game::view::blacksmith::render
