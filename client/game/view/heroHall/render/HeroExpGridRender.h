#pragma once
#include <memory>

#include "client/game/view/viewBase/HeroExpGridRenderBase.h"

namespace game::data {
class Goods;
}

namespace game::view::heroHall::render {

// One experience potion with its owned count; a tap sends "11_1" with the potion's item row.
class HeroExpGridRender : public viewBase::HeroExpGridRenderBase {
public:
    HeroExpGridRender();

    void dispose() override;

protected:
    void onDataChanged() override;

private:
    std::shared_ptr<game::data::Goods> row_;
    engine::Connection tap_;
};

}  // namespace game::view::heroHall::render
