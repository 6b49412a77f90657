/*
 * Builds its two images on the first item and afterwards swaps their textures, so repeated setData
 * calls add no children. The frame is added before the picture and therefore lies beneath it.
 */
#include "client/game/view/widget/ViewWidget.h"

#include <string>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

ViewWidget::ViewWidget(std::shared_ptr<game::data::Goods> item, bool quality) : quality_(quality) {
    setTouchable(false);
    setData(std::move(item));
}

void ViewWidget::setData(std::shared_ptr<game::data::Goods> item) {
    if (!item) return;
    data_ = std::move(item);
    // Quality 3 gives the texture name "ui_daojukuang03".
    if (quality_) {
        // The frame by the row's own quality, 0 included.
        const std::string name = "ui_daojukuang0" + std::to_string(data_->quality);
        if (frame_)
            frame_->setTexture(L::texture(name));
        else
            addChild(frame_ = L::image(name, 0, 0, 98, 98));
    }
    if (picture_)
        picture_->setTexture(L::texture(data_->picture));
    else
        addChild(picture_ = L::image(data_->picture, 4, 4, 90, 90));
}

}  // namespace game::view::widget
