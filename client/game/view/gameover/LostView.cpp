#include "client/game/view/gameover/LostView.h"

#include "client/com/sound/SoundManager.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

void LostView::init() {
    ResultView::init();
    txt_hint = WidgetLayout::text(40, 170, 640, 120, 26, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_hint);
    setName("LostView");
}

void LostView::show() {
    ResultView::show();
    com::sound::SoundManager::instance()->stopAllSounds();
    com::sound::SoundManager::instance()->playSound("BGM_Lost");
    txt_hint->setText(getLangue("battle_lost_hint"));
    showButtons(true);
}

}  // namespace game::view::gameover
