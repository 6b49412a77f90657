/*
 * Draws one gem socket from a Slot: setData stores it and then sets lock, picture, text and colour
 * together, so a reused socket carries nothing over from its last state.
 */
#include "client/game/view/blacksmith/render/EmbedBallItem.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::blacksmith::render {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

EmbedBallItem::EmbedBallItem() {
    // A default Slot is NoSocket, so a new socket starts out closed.
    setData({});
}

void EmbedBallItem::setData(const Slot& slot) {
    data_ = slot;
    // A mounted gem only has to exist, while a chosen one also needs an id above 0.
    const bool gem = slot.gem && (slot.statue == Mounted || (slot.statue == Chosen && slot.gem->id > 0));
    no->setVisible(slot.statue == NoSocket);
    ad->setVisible(slot.statue == Empty || gem);
    if (gem) {
        ad->setTexture(L::texture(slot.gem->picture));
        ad->setPosition(6, 6);
        ad->setWidth(86);
        ad->setHeight(86);
    } else {
        ad->setTexture(L::texture("ui_zengjia02_anniu"));
        // Size is set again because a gem leaves 86 by 86 behind. The mark is centred in 98: a
        // width of 40 gives x = (98 - 40) / 2 = 29.
        ad->setWidth(plus_.x);
        ad->setHeight(plus_.y);
        ad->setPosition((98 - plus_.x) / 2, (98 - plus_.y) / 2);
    }
    switch (slot.statue) {
        case NoSocket:
            txt->setText(Langue::getLangue("tollgate_close"));
            txt->setColor(0xFF0000);
            break;
        case Empty:
            txt->setText(Langue::getLangue("notMagic"));
            txt->setColor(0xFFFFFF);
            break;
        case Mounted:
        case Chosen:
            txt->setText(gem ? slot.gem->name + " +" + std::to_string(slot.value) : "");
            txt->setColor(slot.statue == Mounted ? 0x00FF00 : 0xFFFFFF);
            break;
    }
}

}  // namespace game::view::blacksmith::render
