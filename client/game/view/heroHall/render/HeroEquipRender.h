#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class WidgetData;
}

namespace game::view::heroHall::render {

// One item slot of a hero: the worn item with its strengthening level, or the slot-type mark; a tap
// sends "42" with the slot entry.
class HeroEquipRender : public engine::ListItemRenderer {
public:
    explicit HeroEquipRender(engine::Ptr<engine::DisplayObject> selectedAnimation = nullptr);

    engine::Ptr<engine::Button> but_bg;
    engine::Ptr<engine::Image> ico_equip, tag_equip, quality, tag_add;
    engine::Ptr<engine::TextField> txt_level;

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
