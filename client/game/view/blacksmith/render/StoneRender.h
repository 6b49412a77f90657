#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith::render {

// One cell of the stone picker: a stone kind's picture, quality frame and owned count (red at none).
// A tap on its button fires "select" (bubbling) on the list with the stone row.
class StoneRender : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 100;
    static constexpr const char* SELECT = "select";

    explicit StoneRender(engine::Ptr<engine::DisplayObject> selectedAnimation);

    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> icon, quality;
    engine::Ptr<engine::TextField> count;

    const std::shared_ptr<data::Goods>& stone() const { return stone_; }
    void dispose() override;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    engine::Ptr<engine::DisplayObject> selectedAnimation_;
    std::shared_ptr<data::Goods> stone_;
    engine::Connection tap_;
};

}  // namespace game::view::blacksmith::render
