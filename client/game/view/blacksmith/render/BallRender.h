#pragma once
#include <memory>

#include "client/game/view/viewBase/BallRenderBase.h"

namespace game::data {
class WidgetData;
}

namespace game::view::blacksmith::render {

// One cell of the gem picker: a gem stack's picture, quality frame and level, or an empty filler cell.
// The picker's one selection clip goes to the selected gem's cell.
class BallRender : public viewBase::BallRenderBase {
public:
    explicit BallRender(engine::Ptr<engine::DisplayObject> selectedAnimation);

    const std::shared_ptr<data::WidgetData>& gem() const { return gem_; }
    void dispose() override;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    engine::Ptr<engine::DisplayObject> selectedAnimation_;
    std::shared_ptr<data::WidgetData> gem_;
};

}  // namespace game::view::blacksmith::render
