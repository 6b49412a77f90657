#pragma once
#include <memory>

#include "client/game/data/Goods.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/signal/Signal.h"

namespace game::view::widget {

// An item's picture on its quality frame, for flying icons; it takes no touches.
class ViewWidget : public engine::Sprite {
public:
    explicit ViewWidget(std::shared_ptr<game::data::Goods> item = nullptr, bool quality = true);

    // Draws another row; a missing row changes nothing.
    void setData(std::shared_ptr<game::data::Goods> item);
    const std::shared_ptr<game::data::Goods>& data() const { return data_; }
    const engine::Ptr<engine::Image>& frame() const { return frame_; }
    const engine::Ptr<engine::Image>& picture() const { return picture_; }

    // Never fired: the icon reacts to no touch.
    engine::Signal<const game::data::Goods&> onClick;

private:
    std::shared_ptr<game::data::Goods> data_;
    bool quality_ = true;
    engine::Ptr<engine::Image> frame_, picture_;
};

}  // namespace game::view::widget
