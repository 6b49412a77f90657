/*
 * Builds a view at (190, 84) holding a single 720 x 430 list, registered under its member name.
 */
#include "client/game/view/viewBase/ConvertViewBase.h"

namespace game::view::viewBase {

ConvertViewBase::ConvertViewBase() {
    setName("ConvertView");
    setPosition(190, 84);
    list_hero = std::make_shared<engine::List>();
    list_hero->setWidth(720);
    list_hero->setHeight(430);
    addChild(list_hero);
    registerField("list_hero", list_hero);
}

}  // namespace game::view::viewBase
