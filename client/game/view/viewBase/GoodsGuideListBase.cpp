/*
 * Builds a framed panel around a scrolling list and can centre it on the virtual screen. The
 * constructor fixes the place, size and scroll policies of the list; centring is a separate call
 * that works from the panel's constants and its current scale.
 */
#include "client/game/view/viewBase/GoodsGuideListBase.h"

#include "client/game/common/Constants.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

GoodsGuideListBase::GoodsGuideListBase() : View(true) {
    ui_tipstanchukuangdi01_jiemian00 = L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, kWidth, kHeight);
    addChild(ui_tipstanchukuangdi01_jiemian00);
    list_equip = std::make_shared<engine::List>();
    list_equip->setPosition(17, 20);
    // The width is 7 + 360 + 7 = 374, which at x = 17 leaves 17 units on the right as well. The
    // height is 4 * (127 + 5) = 528, so a gap is counted for the fourth row too.
    list_equip->setSize(kInset + kRowWidth + kInset, 4 * (kRowHeight + kRowGap));
    list_equip->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_equip->setVerticalScrollPolicy(engine::ScrollPolicy::Auto);
    addChild(list_equip);
    registerField("list_equip", list_equip);
}

// The offsets are added before halving, so they move the panel by half their value: at a virtual
// width of 1000 and scale 1, dx = 20 gives x = 306 instead of 296. The scale is read at the call,
// so a later change of scale needs another call.
void GoodsGuideListBase::setToCenter(int dx, int dy) {
    using game::common::Constants;
    setX(static_cast<float>((Constants::virtualWidth - kWidth * scaleX() + dx) * 0.5));
    setY(static_cast<float>((Constants::virtualHeight - kHeight * scaleY() + dy) * 0.5));
}

}  // namespace game::view::viewBase
