/*
 * Builds one portrait cell by scaling a button to the cell's size and nesting the portrait and
 * overlay inside it.
 */
#include "client/game/view/viewBase/ArenaCreateNameRenderBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {

ArenaCreateNameRenderBase::ArenaCreateNameRenderBase() {
    // The frame, portrait and overlay at their pictures' own size (120), the button scaled to the cell.
    ico_hero = std::make_shared<engine::Button>(LayoutKit::texture("ui_touxiangdi01_01"));
    ico_hero->setName("ico_hero");
    // A texture without width falls back to SIZE, giving scale 1 instead of a division by zero.
    const float frame = ico_hero->width() > 0 ? ico_hero->width() : SIZE;
    ico_hero->setScale(SIZE / frame);
    addChild(ico_hero);
    head = LayoutKit::image("photo_100", 0, 0);
    // The inset is undone by the scale: a frame of 120 scales by 0.7, so about 8.57 here shows as
    // 6.
    const float inset = 6 * frame / SIZE;
    head->setPosition(inset + (frame - 2 * inset - head->width()) / 2,
                      inset + (frame - 2 * inset - head->height()) / 2);
    // Touches pass through to the button beneath.
    head->setTouchable(false);
    mask = LayoutKit::image("ui_touxiangdi01_02", 0, 0);
    mask->setTouchable(false);
    ico_hero->contents()->addChild(head);
    ico_hero->contents()->addChild(mask);
}

}  // namespace game::view::viewBase
