/*
 * Makes a ready-placed tab from two fixed textures, the normal one first and the selected one
 * second; the caller adds it to a parent.
 */
#include "client/game/view/viewBase/TabLayout.h"

#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::viewBase {

engine::Ptr<com::components::TabButton> TabLayout::tab(const std::string& name, float x, float y,
                                                       float fontSize, float w, float h) {
    auto t = std::make_shared<com::components::TabButton>(LayoutKit::texture("ui_TAB02_anniu"),
                                                          LayoutKit::texture("ui_TAB01_anniu"));
    t->setName(name);
    // The background is stretched to w x h and the text bounds get the same rectangle, so the
    // caption is placed within the resized tab and not the texture's own size.
    t->background()->setWidth(w);
    t->background()->setHeight(h);
    t->setTextBounds(engine::Rectangle{0, 0, w, h});
    t->setFontSize(fontSize);
    t->setPosition(x, y);
    return t;
}

}  // namespace game::view::viewBase
