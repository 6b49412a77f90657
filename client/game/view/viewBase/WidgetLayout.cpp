#include "client/game/view/viewBase/WidgetLayout.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "engine/core/Error.h"

namespace game::view::viewBase {

engine::Ptr<engine::Texture> WidgetLayout::texture(const std::string& name) {
    auto t = manager::AssetMgr::instance()->getTexture(name);
    if (!t) throw engine::Error("texture '" + name + "' is missing");
    return t;
}

engine::Ptr<engine::Image> WidgetLayout::image(const std::string& name, float x, float y, float w, float h) {
    auto img = std::make_shared<engine::Image>(texture(name));
    img->setPosition(x, y);
    if (w > 0) img->setWidth(w);
    if (h > 0) img->setHeight(h);
    return img;
}

namespace {
engine::Rectangle middleThird(const engine::Texture& t) {
    return {t.width() / 3, t.height() / 3, t.width() / 3, t.height() / 3};
}
}  // namespace

engine::Ptr<engine::Scale9Image> WidgetLayout::scale9(const std::string& name, float x, float y, float w,
                                                      float h) {
    auto t = texture(name);
    auto img = std::make_shared<engine::Scale9Image>(t, middleThird(*t));
    img->setPosition(x, y);
    img->setWidth(w);
    img->setHeight(h);
    return img;
}

engine::Ptr<com::components::Scale9Button> WidgetLayout::button9(const std::string& name, float x, float y,
                                                                 float w, float h, float captionSize,
                                                                 std::uint32_t color) {
    auto t = texture(name);
    auto b = std::make_shared<com::components::Scale9Button>(t, middleThird(*t));
    b->setWidth(w);
    b->setHeight(h);
    b->setTextBounds({0, 0, w, h});
    b->setFontSize(captionSize);
    b->setFontColor(color);
    b->setPosition(x, y);
    return b;
}

engine::Ptr<engine::Button> WidgetLayout::button(const std::string& name, float x, float y, float w,
                                                 float h) {
    auto b = std::make_shared<engine::Button>(texture(name));
    b->setPosition(x, y);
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
    format.multiline = h > size * 1.6f;
    auto t = engine::TextField::create(com::view::ViewRuntime::fonts(), w, h, value, format);
    t->setPosition(x, y);
    t->setTouchable(touchable);
    return t;
}

}  // namespace game::view::viewBase
