#pragma once
#include <string>

#include "client/game/view/viewBase/SarahRenderBase.h"

namespace game::view::magicShop::render {

// A draw-level button of the orb tab: picture, price and currency press with the button.
class SarahRenderView : public viewBase::SarahRenderBase {
public:
    struct Data {
        std::string icon;   // texture of the level picture
        int moeny = 0;      // price of one draw
        int moneyType = 1;  // 2 diamonds, else coins
    };

    SarahRenderView();
    void setData(const Data& data);
};

}  // namespace game::view::magicShop::render
