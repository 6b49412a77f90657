#pragma once
#include <memory>

#include "client/com/components/CustomButton.h"
#include "engine/display/Image.h"
#include "engine/geom/Point.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith::render {

// One gem socket of the mount tab: closed (the lock), empty (the plus), a mounted gem (its name and
// bonus in green) or a gem chosen here and not yet sent (in white). A tap dispatches "triggered".
class EmbedBallItem : public com::components::CustomButton {
public:
    enum Statue { NoSocket = 0, Empty = 1, Mounted = 2, Chosen = 3 };
    struct Slot {
        std::shared_ptr<data::Goods> gem;  // the table row of a mounted gem, the owned stack of a chosen one
        Statue statue = NoSocket;
        int value = 0;
    };

    EmbedBallItem();

    engine::Ptr<engine::Image> bg, ad, no;
    engine::Ptr<engine::TextField> txt;

    const Slot& data() const { return data_; }
    void setData(const Slot& slot);

private:
    Slot data_;
    engine::Point plus_;  // the plus picture's own size
};

}  // namespace game::view::blacksmith::render
