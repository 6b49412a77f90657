#pragma once
#include <memory>

#include "client/game/view/viewBase/HeroPriceDialogBase.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::data {
class HeroData;
}
namespace game::view::heroHall::render {
class HeroStatRows;
}

namespace game::view::comm {

// The advance result: the hero's new stats and, over the advance tab, the portraits before and after
// with the gains of the following step. It has no buttons: a tap beside it closes it.
class HeroPriceDialog : public viewBase::HeroPriceDialogBase {
public:
    HeroPriceDialog();

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void showHeroInfomation(const game::data::HeroData& hero, int tab);
};

}  // namespace game::view::comm
