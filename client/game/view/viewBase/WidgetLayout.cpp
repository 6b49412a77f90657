/*
 * Creates the images, buttons and text fields that the layouts place by coordinates. Picture
 * lookup goes through LayoutKit, so every builder gets its main texture in the same way; only the
 * pressed picture of button() is looked up in the asset manager directly. Each builder returns a
 * new control that the caller still has to add to a parent.
 */
#include "client/game/view/viewBase/WidgetLayout.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::viewBase {

engine::Ptr<engine::Texture> WidgetLayout::texture(const std::string& name) {
    return LayoutKit::texture(name);
}

engine::Ptr<engine::Image> WidgetLayout::image(const std::string& name, float x, float y, float w, float h) {
    auto img = LayoutKit::image(name, x, y);
    // Each axis is set on its own: giving only a width leaves the height alone, which can change
    // the picture's proportions.
    if (w > 0) img->setWidth(w);
    if (h > 0) img->setHeight(h);
    return img;
}

engine::Ptr<engine::Scale9Image> WidgetLayout::scale9(const std::string& name, float x, float y, float w,
                                                      float h) {
    return LayoutKit::scale9(name, x, y, w, h);
}

engine::Ptr<com::components::Scale9Button> WidgetLayout::button9(const std::string& name, float x, float y,
                                                                 float w, float h, float captionSize,
                                                                 std::uint32_t color) {
    auto t = texture(name);
    // The slice grid is worked out from the texture itself, so the texture is fetched first and
    // used for both arguments.
    auto b = std::make_shared<com::components::Scale9Button>(t, LayoutKit::nineGrid(*t));
    b->setWidth(w);
    b->setHeight(h);
    // The caption area is the whole button, in the button's own coordinates, hence the zero
    // origin.
    b->setTextBounds({0, 0, w, h});
    b->setFontSize(captionSize);
    b->setFontColor(color);
    b->setPosition(x, y);
    return b;
}

engine::Ptr<engine::Button> WidgetLayout::button(const std::string& name, float x, float y, float w,
                                                 float h) {
    auto b = std::make_shared<engine::Button>(texture(name));
    // The pressed picture, when the atlases have one (<name>_down).
    auto assets = manager::AssetMgr::instance();
    const std::string down = name + "_down";
    // Only an exact match counts, so a longer name that merely contains this one is passed over.
    // Without a match no pressed picture is set.
    for (const auto& n : assets->getTextureNames(down))
        if (n == down) b->setDownState(assets->getTexture(n));
    b->setPosition(x, y);
    // Resizes the background picture alone and not the button, so other content of the button is
    // not stretched with it.
    if (w > 0) b->background()->setWidth(w);
    if (h > 0) b->background()->setHeight(h);
    return b;
}

engine::Ptr<engine::TextField> WidgetLayout::text(float x, float y, float w, float h, float size,
                                                  std::uint32_t color, engine::HAlign align,
                                                  const std::string& value, bool touchable) {
    engine::TextFormat format;
    format.size = size;
    format.color = color;
    format.hAlign = align;
    // A box taller than 1.6 times the font size may wrap. At size 18 the limit is 28.8: a box 32
    // high is multiline, one 28 high is not. Callers that need a single line in a tall box must
    // turn it off afterwards.
    format.multiline = h > size * 1.6f;
    auto t = engine::TextField::create(com::view::ViewRuntime::fonts(), w, h, value, format);
    t->setPosition(x, y);
    t->setTouchable(touchable);
    return t;
}

}  // namespace game::view::viewBase
