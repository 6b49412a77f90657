/*
 * Draws a number or text as a row of images, one for each character that has a texture. Every
 * setter ends in show, which stores the value, empties the container and fills it again. Alignment
 * moves the container, not the display itself, so the position set by the owner stays untouched.
 */
#include "client/game/base/NumberDisplay.h"

#include "engine/display/Image.h"

namespace game::base {

NumberDisplay::NumberDisplay(std::vector<engine::Ptr<engine::Texture>> texture, float gap, int alignment)
    : align(alignment), textures_(std::move(texture)), gap_(gap) {
    addChild(container_);
}

engine::Ptr<NumberDisplay> NumberDisplay::create(engine::AssetManager& asstes, const std::string& prefixName,
                                                 float gap, int align) {
    std::vector<engine::Ptr<engine::Texture>> digits;
    // The position in the list is the digit it stands for, so the order matters. With only ten
    // entries, the signs at 10 and 11 fail the range check in show.
    for (int i = 0; i < 10; ++i) digits.push_back(asstes.getTexture(prefixName + std::to_string(i)));
    return std::make_shared<NumberDisplay>(std::move(digits), gap, align);
}

void NumberDisplay::show(std::optional<Value> value) {
    value_ = std::move(value);
    container_->removeChildren(0, -1, true);
    // The old images are already gone here, so clearing the number leaves an empty display.
    if (!value_) return;
    const std::string text = std::holds_alternative<std::int64_t>(*value_)
                                 ? std::to_string(std::get<std::int64_t>(*value_))
                                 : std::get<std::string>(*value_);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        int index = -1;
        if (c == '-')
            index = 10;
        else if (c == '+')
            index = 11;
        else if (c >= '0' && c <= '9')
            index = c - '0';
        if (index < 0 || static_cast<std::size_t>(index) >= textures_.size() ||
            !textures_[static_cast<std::size_t>(index)])
            continue;
        auto image = std::make_shared<engine::Image>(textures_[static_cast<std::size_t>(index)]);
        // The place comes from the index in the text, not from the images drawn: with a gap of 22,
        // "1,5" puts the 5 at 44 even though the comma is skipped.
        image->setX(gap_ * static_cast<float>(i));
        container_->addChild(image);
    }
    const float w = container_->width();
    if (align == CENTER)
        container_->setX(-w / 2);
    else if (align == RIGHT)
        container_->setX(-w);
}

void NumberDisplay::dispose() {
    textures_.clear();
    value_.reset();
    align = 0;
    gap_ = 0;
    container_->dispose();
    Sprite::dispose();
}

}  // namespace game::base
