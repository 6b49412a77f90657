/*
 * Builds a gem socket from stacked pictures with a two-way use of ad and a text below.
 */
#include "client/game/view/viewBase/EmbedBallItemBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EmbedBallItemBase::EmbedBallItemBase() {
    bg = L::image("ui_xiangqiancaodi02_01", 0, 0, 98, 98);
    bg->setName("bg");
    ad = L::image("ui_zengjia02_anniu", 0, 0);
    // Must be read while ad still shows the plus, since a gem picture may have another size.
    plus_ = {ad->width(), ad->height()};
    ad->setName("ad");
    ad->setTouchable(false);
    // Centred in the socket: 28 + 42 + 28 = 98.
    no = L::image("ui_bukaifang", 28, 28, 42, 42);
    no->setName("no");
    no->setTouchable(false);
    // Reaches 10 past the socket on both sides.
    txt = L::text(-10, 100, 118, 50, 18, 0xFFFFFF, engine::HAlign::Center);
    txt->setName("txt");
    txt->setMultiline(true);
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{bg, ad, no, txt})
        addChild(part);
}

}  // namespace game::view::viewBase
