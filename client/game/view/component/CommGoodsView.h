#pragma once
#include <string>

#include "client/game/view/viewBase/CommGoodsBase.h"

namespace game::view::component {

// One counter of the top bar (0 team power, 1 coins, 2 diamonds, 7 stamina), kept current from the
// bus while on the stage; a tap leads to where more can be had.
class CommGoodsView : public viewBase::CommGoodsBase {
public:
    explicit CommGoodsView(int type) : type_(type) {}

    void init() override;
    int type() const { return type_; }
    // The value text of the counter's type ("" for another type).
    static std::string valueText(int type);

private:
    void onTap(engine::Event& event);
    void onUpdate(engine::Event& event);

    int type_;
};

}  // namespace game::view::component
