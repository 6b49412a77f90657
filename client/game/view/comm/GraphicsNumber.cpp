/*
 * Builds a number as a row of separate digit images in a fresh sprite on each call, so callers can
 * place and drop the results independently.
 */
#include "client/game/view/comm/GraphicsNumber.h"

#include <algorithm>

#include "client/com/singleton/Singleton.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::comm {

std::shared_ptr<GraphicsNumber> GraphicsNumber::instance() {
    return com::singleton::Singleton::getInstance<GraphicsNumber>();
}

engine::Ptr<engine::Sprite> GraphicsNumber::getNumber(std::int64_t num, const std::string& prefix) const {
    auto box = std::make_shared<engine::Sprite>();
    const std::string digits = std::to_string(std::max<std::int64_t>(num - 1, 0));
    float x = 0;
    for (char c : digits) {
        auto img = std::make_shared<engine::Image>(viewBase::LayoutKit::texture(prefix + c));
        img->setX(x);
        img->setName(prefix + c);
        img->setTouchable(false);
        box->addChild(img);
        // The step follows each picture's own width: after a digit 30 wide at x 0, the next one
        // starts at 25.
        x += img->width() - OVERLAP;
    }
    return box;
}

}  // namespace game::view::comm
