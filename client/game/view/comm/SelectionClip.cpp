/*
 * Makes the selection marker in one of two forms and moves it between cells. The forms have
 * different origins, so place checks the marker's type before it applies an offset.
 */
#include "client/game/view/comm/SelectionClip.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"

namespace game::view::comm {

engine::Ptr<engine::DisplayObject> SelectionClip::create() {
    engine::Ptr<engine::DisplayObject> marker;
    auto clip = spriter::AnimationCreator::instance()->create("effect_012", manager::AssetMgr::instance());
    clip->play("effect_012");
    if (clip->animation()) {
        // 49 is half of the 98 cell, as the clip is placed by its centre.
        clip->setPosition(49, 49);
        marker = clip;
    } else {
        clip->dispose();
        // The glow reaches 5 past the cell on each side: 98 + 5 + 5 = 108.
        marker = viewBase::WidgetLayout::image("ui_xuanzhongfaguang01_jiemian", -5, -5, 108, 108);
    }
    marker->setTouchable(false);
    marker->setName("selectIco");
    return marker;
}

void SelectionClip::place(engine::DisplayObject& marker, float x, float y) {
    // The clip is centred on the cell; the still glow that stands in for it lies around it.
    if (dynamic_cast<spriter::SpriterClip*>(&marker))
        marker.setPosition(x + 49, y + 49);
    else
        marker.setPosition(x - 5, y - 5);
}

void SelectionClip::releaseFrom(const engine::DisplayObject& holder, engine::DisplayObject* marker) {
    // The parent check matters because the marker may already have moved to another cell.
    if (marker && marker->parent() == &holder) marker->removeFromParent();
}

}  // namespace game::view::comm
