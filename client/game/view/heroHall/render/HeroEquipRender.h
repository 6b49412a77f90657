#pragma once
#include <memory>

#include "client/game/view/viewBase/HeroEquipRenderBase.h"

namespace game::data {
class WidgetData;
}

namespace game::view::heroHall::render {

// One item slot of a hero: the worn item with its strengthening level, or the slot-type mark; a tap
// sends "42" with the slot entry.
class HeroEquipRender : public viewBase::HeroEquipRenderBase {
public:
    explicit HeroEquipRender(engine::Ptr<engine::DisplayObject> selectedAnimation = nullptr);

    const std::shared_ptr<game::data::WidgetData>& item() const { return item_; }
    void dispose() override;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;
    virtual void onClick();

    std::shared_ptr<game::data::WidgetData> item_;
    engine::Ptr<engine::DisplayObject> selectedAnimation_;

private:
    engine::Connection tap_;
};

}  // namespace game::view::heroHall::render
