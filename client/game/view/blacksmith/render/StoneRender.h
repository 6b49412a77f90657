#pragma once
#include <memory>

#include "client/game/view/viewBase/StoneRenderBase.h"

namespace game::data {
class Goods;
}

namespace game::view::blacksmith::render {

// One cell of the stone picker: a stone kind's picture, quality frame and owned count (red at none).
// A tap on its button fires "select" (bubbling) on the list with the stone row.
class StoneRender : public viewBase::StoneRenderBase {
public:
    static constexpr const char* SELECT = "select";

    explicit StoneRender(engine::Ptr<engine::DisplayObject> selectedAnimation);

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
