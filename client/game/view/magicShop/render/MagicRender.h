#pragma once
#include <functional>
#include <memory>

#include "client/com/view/Clickable.h"
#include "client/game/view/magicShop/data/GetMagicOrbs.h"
#include "client/game/view/magicShop/render/RockTween.h"
#include "client/game/view/viewBase/MagicRenderBase.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::magicShop::render {

// An orb cell of 98 x 98: the cell button with the item picture, quality frame, check mark and level
// text in its content, so that they press and shake with it.
class MagicRender : public viewBase::MagicRenderBase {
public:
    MagicRender();

    void setData(std::shared_ptr<data::GetMagicOrbs> value);
    const std::shared_ptr<data::GetMagicOrbs>& data() const { return data_; }
    // A tap on a filled cell; the default flips the choice.
    std::function<void(MagicRender&)> onTap;
    void setSelected(bool on);
    void startRock();
    void stopRock();
    bool isRocking() const { return rocking_; }
    void dispose() override;

private:
    void onButton(engine::Event& event);
    std::shared_ptr<data::GetMagicOrbs> data_;
    std::shared_ptr<RockTween> rock_;
    bool rocking_ = false;
};

}  // namespace game::view::magicShop::render
