/*
 * Turns atlas names and coordinates into ready controls for the layouts. The picture makers get
 * their art through texture(), which answers a missing name with a plain texture, so they can use
 * the result without a null check. Such names are also collected in a static list shared by the
 * whole program, which stays until clearStandIns is called. The text makers take their fonts from
 * ViewRuntime instead and do not touch the atlas.
 */
#include "client/game/view/viewBase/LayoutKit.h"

#include <cmath>

#include <algorithm>
#include <set>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/Texture.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

engine::Ptr<engine::Texture> LayoutKit::texture(const std::string& name, std::uint32_t fallbackRgba) {
    if (auto t = manager::AssetMgr::instance()->getTexture(name)) return t;
    // Reached only when the atlas has no such name, so found textures are never recorded.
    noteStandIn(name);
    // Screens ask again on every change of state: one warning per name is enough.
    static std::set<std::string> warned;
    // insert reports true only for a new name. The set lasts as long as the program and
    // clearStandIns does not empty it, so after a clearing a name can be recorded again without a
    // second warning.
    if (warned.insert(name).second)
        engine::log::warn("layout: no texture \"" + name + "\"; a plain one stands in");
    // A new texture is made on each miss. With 24 by 24 texels its nine-slice cells come out as 8
    // by 8.
    return engine::Texture::solid(24, 24, fallbackRgba);
}

void LayoutKit::noteStandIn(const std::string& name) {
    // The linear search keeps the names unique and in the order of asking, which a sorted set
    // would lose.
    if (std::find(standIns_.begin(), standIns_.end(), name) == standIns_.end()) standIns_.push_back(name);
}

engine::Rectangle LayoutKit::nineGrid(const engine::Texture& t) {
    // Whole texels: a corner ending inside a texel leaves a seam between the cells.
    const float w = std::floor(t.width() / 3), h = std::floor(t.height() / 3);
    // The centre takes the remainder of the rounding: a 50 by 50 texture gets corners of 16 and a
    // centre of 50 - 32 = 18. A side shorter than 3 texels gives corners of 0.
    return {w, h, t.width() - 2 * w, t.height() - 2 * h};
}

engine::Ptr<engine::Image> LayoutKit::image(const std::string& name, float x, float y) {
    auto img = std::make_shared<engine::Image>(texture(name));
    img->setPosition(x, y);
    img->setName(name);
    return img;
}

engine::Ptr<engine::Scale9Image> LayoutKit::scale9(const std::string& name, float x, float y, float w,
                                                   float h) {
    auto t = texture(name);
    auto img = std::make_shared<engine::Scale9Image>(t, nineGrid(*t));
    img->setPosition(x, y);
    img->setWidth(w);
    img->setHeight(h);
    img->setName(name);
    return img;
}

engine::Ptr<com::components::Scale9Button> LayoutKit::button(const std::string& name, float x, float y,
                                                             float w, float h, float fontSize) {
    // The stand-ins keep the blue and green of the two button pictures apart.
    auto t = texture(name, name.find("lanse") != std::string::npos ? 0x2f5f9aff : 0x3a7a3aff);
    auto b = std::make_shared<com::components::Scale9Button>(t, nineGrid(*t));
    b->setPosition(x, y);
    b->setWidth(w);
    b->setHeight(h);
    b->setFontSize(fontSize);
    b->setFontColor(0xFFFFFF);
    return b;
}

engine::Ptr<engine::TextField> LayoutKit::text(float x, float y, float w, float h, float size,
                                               std::uint32_t color, bool centred) {
    auto t = engine::TextField::create(com::view::ViewRuntime::fonts(), w, h);
    // f is a copy, so the changes reach the field only through setFormat; settings not named here
    // keep the values the field was created with.
    auto f = t->format();
    f.size = size;
    f.color = color;
    f.hAlign = centred ? engine::HAlign::Center : engine::HAlign::Left;
    t->setFormat(f);
    t->setPosition(x, y);
    return t;
}

engine::Ptr<engine::TextInput> LayoutKit::input(float x, float y, float w, float h, float size,
                                                std::uint32_t color) {
    // Unlike in text(), the format starts from the TextFormat defaults and is handed over at
    // creation.
    engine::TextFormat f;
    f.size = size;
    f.color = color;
    f.hAlign = engine::HAlign::Left;
    auto t = engine::TextInput::create(com::view::ViewRuntime::fonts(), w, h, f);
    t->setPosition(x, y);
    return t;
}

}  // namespace game::view::viewBase
