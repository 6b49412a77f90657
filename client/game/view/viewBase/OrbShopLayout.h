#pragma once
#include <string>

#include "client/com/components/TabButton.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {

// Pieces the orb, lucky-star and shop layouts share: a framed window with a title picture, and tabs.
class OrbShopLayout {
public:
    OrbShopLayout() = delete;
    static constexpr const char* TAB_UP = "ui_orbshop_tab_up";
    static constexpr const char* TAB_DOWN = "ui_orbshop_tab_down";
    // Frame, title bar and title picture of a w x h window.
    // Returns the title picture.
    static engine::Ptr<engine::Image> frame(engine::Sprite& into, float w, float h, const std::string& title);
    static engine::Ptr<com::components::TabButton> tab(const std::string& name, float x, float y);
};

}  // namespace game::view::viewBase
