/*
 * Holds the texture and unscaled size of an image, so that a requested width or height changes the
 * size and leaves the scale alone.
 */
#include "engine/display/SizedImage.h"

#include <cmath>
#include <string>

#include "engine/core/Error.h"
#include "engine/display/Describe.h"

namespace engine {

SizedImage::SizedImage(Ptr<Texture> texture, float w, float h, std::string_view kind)
    : texture_(std::move(texture)), w_(w), h_(h), kind_(kind) {
    // Tests the member because the parameter has already been moved from.
    if (!texture_) throw Error(std::string(kind_) + ": texture is null");
}

void SizedImage::setTexture(Ptr<Texture> texture) {
    if (!texture) throw Error(describe(*this) + ": texture is null");
    texture_ = std::move(texture);
}

void SizedImage::setWidth(float value) {
    // The absolute value keeps a mirrored image's size positive: at scale -2, a value of 100
    // stores 50. At scale zero the value is stored undivided.
    float s = std::fabs(scaleX());
    w_ = s > 0 ? value / s : value;
}

void SizedImage::setHeight(float value) {
    float s = std::fabs(scaleY());
    h_ = s > 0 ? value / s : value;
}

void SizedImage::setSize(float w, float h) {
    w_ = w;
    h_ = h;
}

Rectangle SizedImage::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfRect({0, 0, w_, h_}, targetSpace);
}

}  // namespace engine
