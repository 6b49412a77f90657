/*
 * Shows one texture through an Image child that is created as soon as a texture is available,
 * either in init or in setTexture, and reused for later textures.
 */
#include "client/com/dragDrop/DragImage.h"

namespace com::dragDrop {

void DragImage::init() {
    // setTexture may already have made the image, and a second one must not be added.
    if (texture_ && !image_) {
        image_ = std::make_shared<engine::Image>(texture_);
        addChild(image_);
    }
}

void DragImage::setTexture(engine::Ptr<engine::Texture> texture) {
    texture_ = std::move(texture);
    // A null texture is remembered, but the image keeps showing the previous one.
    if (!texture_) return;
    if (image_) {
        image_->setTexture(texture_);
        image_->readjustSize();
    } else {
        image_ = std::make_shared<engine::Image>(texture_);
        addChild(image_);
    }
}

void DragImage::dispose() {
    if (image_) image_->removeFromParent(true);
    image_.reset();
    texture_.reset();
    View::dispose();
}

}  // namespace com::dragDrop
