#pragma once
#include "client/game/view/viewBase/BuyRenderBase.h"
#include "engine/render/Texture.h"

namespace game::view::component {

// The offer tile: icon and frame press with the button; `data` holds an Item whose picture becomes the
// icon's texture.
class BuyRender : public viewBase::BuyRenderBase {
public:
    struct Item {
        engine::Ptr<engine::Texture> picture;
    };

    BuyRender();
    void dispose() override;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::component
