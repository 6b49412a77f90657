/*
 * Builds a dialogue box of picture, speaker name and caption, which placeSide then moves to either
 * edge of the screen. placeSide changes horizontal values alone, so the vertical layout stays as
 * the constructor set it.
 */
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

// Scaling by -1 flips the picture around its pivot, so each side needs its own x. With B = 960,
// pivot 0 and width 1136, the right side gives x = 176 and covers 176 to 1136; the left gives x =
// 960 and covers 0 to 960. The texts are separate children, so they move without being mirrored.
void NewGuideStoryBase::placeSide(bool right, float width) {
    const float B = bgButton->width(), pivot = bgButton->pivotX();
    bgButton->setScaleX(right ? 1.f : -1.f);
    if (right) {
        bgButton->setX(width - B + pivot);
        captionTxt->setX(width - B + 61);
        nameTxt->setX(width - B + 128);
    } else {
        bgButton->setX(B - pivot);
        captionTxt->setX(21);
        nameTxt->setX(623);
    }
}

void NewGuideStoryBase::dispose() {
    // The pointer is public and may have been cleared, hence the check; the image goes before the
    // base class's own disposal.
    if (bgButton) bgButton->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
