#include "client/game/view/city/HouseImage.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::city {

namespace {

// The picture named like the building; a labelled stand-in block when the atlas lacks it.
engine::Ptr<engine::DisplayObject> pictureOf(const std::string& name) {
    auto t = manager::AssetMgr::instance()->getTexture(name);
    auto img = std::make_shared<engine::Image>(t ? t : viewBase::LayoutKit::texture(name, 0x6a5a48ff));
    if (!t) {
        img->setWidth(200);
        img->setHeight(150);
    }
    return img;
}

}  // namespace

HouseImage::HouseImage(const std::string& name) : House(name, nullptr, pictureOf(name)) {}

}  // namespace game::view::city
