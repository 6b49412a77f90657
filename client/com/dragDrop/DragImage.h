#pragma once
#include "client/com/view/View.h"
#include "engine/display/Image.h"

namespace com::dragDrop {

// A view holding one picture whose texture can change; a drag avatar.
class DragImage : public com::view::View {
public:
    explicit DragImage(engine::Ptr<engine::Texture> texture) : View(true), texture_(std::move(texture)) {}

    void init() override;
    void setTexture(engine::Ptr<engine::Texture> texture);
    const engine::Ptr<engine::Texture>& texture() const { return texture_; }
    const engine::Ptr<engine::Image>& image() const { return image_; }
    void dispose() override;

private:
    engine::Ptr<engine::Texture> texture_;
    engine::Ptr<engine::Image> image_;
};

}  // namespace com::dragDrop
