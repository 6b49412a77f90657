#pragma once
#include <cstdint>
#include <string>

#include "client/com/components/Scale9Button.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// Builders of the controls that the common dialogs' layouts are made of, on top of LayoutKit (textures from
// the main asset manager by name, a plain stand-in with a warning when the atlas lacks one).
class WidgetLayout {
public:
    WidgetLayout() = delete;

    static engine::Ptr<engine::Texture> texture(const std::string& name);
    // Natural size when w or h is 0.
    static engine::Ptr<engine::Image> image(const std::string& name, float x, float y, float w = 0,
                                            float h = 0);
    // Cut into nine slices around the middle third.
    static engine::Ptr<engine::Scale9Image> scale9(const std::string& name, float x, float y, float w,
                                                   float h);
    static engine::Ptr<com::components::Scale9Button> button9(const std::string& name, float x, float y,
                                                              float w, float h, float captionSize,
                                                              std::uint32_t color = 0xFFFFFF);
    static engine::Ptr<engine::Button> button(const std::string& name, float x, float y, float w = 0,
                                              float h = 0);
    static engine::Ptr<engine::TextField> text(float x, float y, float w, float h, float size,
                                               std::uint32_t color, engine::HAlign align,
                                               const std::string& value = "", bool touchable = false);
};

}  // namespace game::view::viewBase
