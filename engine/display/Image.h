#pragma once
#include "engine/display/Quad.h"
#include "engine/render/RenderSupport.h"
#include "engine/render/Texture.h"

namespace engine {

// A textured quad; the vertex colours tint the texture. Its natural size is the texture's (logical,
// untrimmed) size when made or after readjustSize(); swapping the texture keeps the size. A trimmed
// sub-texture draws its stored region at its place inside the frame, and bounds and touches cover the
// whole frame.
class Image : public Quad {
public:
    // Throws for a null texture.
    explicit Image(Ptr<Texture> texture);

    const Ptr<Texture>& texture() const { return texture_; }
    void setTexture(Ptr<Texture> texture);
    // Natural size = the texture's size.
    void readjustSize();
    // Sampling when drawn at another size than the texture's pixels; bilinear unless set.
    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing s) { smoothing_ = s; }

    void render(RenderSupport& support, const RenderState& state) override;

private:
    Ptr<Texture> texture_;
    Smoothing smoothing_ = Smoothing::Bilinear;
};

}  // namespace engine
