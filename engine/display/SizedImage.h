#pragma once
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

// A textured object with a size of its own: setWidth/setHeight resize it (the value is divided by the
// current scale) instead of scaling it. Base of the nine-slice and tiled images.
class SizedImage : public DisplayObject {
public:
    const Ptr<Texture>& texture() const { return texture_; }
    void setTexture(Ptr<Texture> texture);
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    void setWidth(float value) override;
    void setHeight(float value) override;
    // The size before scaling.
    void setSize(float w, float h);
    float naturalWidth() const { return w_; }
    float naturalHeight() const { return h_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;

protected:
    // Throws for a null texture; `kind` names the class in errors.
    SizedImage(Ptr<Texture> texture, float w, float h, std::string_view kind);

    Ptr<Texture> texture_;
    Color color_;
    float w_, h_;

private:
    std::string_view kind_;
};

}  // namespace engine
