#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/geom/Rectangle.h"

namespace engine {
class Texture;
class Image;
class Scale9Image;
class TextField;
class TextInput;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// What the generated layouts build their controls with: atlas textures by name (a plain tinted texture
// with a warning when the atlas lacks the name, so that a layout always stands), nine-slice images and
// buttons, and text fields.
class LayoutKit {
public:
    static engine::Ptr<engine::Texture> texture(const std::string& name,
                                                std::uint32_t fallbackRgba = 0x404858ff);
    // The names that got a stand-in, each once, in the order they were first asked for (the art check
    // reads them).
    static const std::vector<std::string>& standIns() { return standIns_; }
    static void clearStandIns() { standIns_.clear(); }
    // The nine-slice grid of the layouts: the middle third of the texture.
    static engine::Rectangle nineGrid(const engine::Texture& texture);
    static engine::Ptr<engine::Image> image(const std::string& name, float x, float y);
    static engine::Ptr<engine::Scale9Image> scale9(const std::string& name, float x, float y, float w,
                                                   float h);
    static engine::Ptr<com::components::Scale9Button> button(const std::string& name, float x, float y,
                                                             float w, float h, float fontSize = 28);
    static engine::Ptr<engine::TextField> text(float x, float y, float w, float h, float size,
                                               std::uint32_t color, bool centred = true);
    // A left-aligned, one-line text input.
    static engine::Ptr<engine::TextInput> input(float x, float y, float w, float h, float size,
                                                std::uint32_t color);

private:
    static void noteStandIn(const std::string& name);
    inline static std::vector<std::string> standIns_;
};

}  // namespace game::view::viewBase
