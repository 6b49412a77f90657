#include "client/game/view/viewBase/NewGuideStoryBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

NewGuideStoryBase::NewGuideStoryBase() : View(false) {
    bgButton = L::image("story_words", 960, 399, 960, 241);
    addChild(bgButton);
    nameTxt = L::text(600, 442, 250, 43, 35, 0xFFFFFF, engine::HAlign::Center);
    addChild(nameTxt);
    captionTxt = L::text(21, 518, 849, 106, 30, 0x000000, engine::HAlign::Left);
    captionTxt->setMultiline(true);
    addChild(captionTxt);
    registerField("bgButton", bgButton);
    registerField("nameTxt", nameTxt);
    registerField("captionTxt", captionTxt);
}

void NewGuideStoryBase::dispose() {
    if (bgButton) bgButton->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
