/*
 * Draws an item's five gem sockets in a row, 52 units apart before scaling. Each socket first gets
 * its locked or open look from socketsNum, and a mounted gem then overrides it.
 */
#include "client/game/view/widget/EquipBallBarRendler.h"

#include "client/game/data/Goods.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

EquipBallBarRendler::EquipBallBarRendler(float scale) {
    setName("EquipBallBarRendler");
    setScaleX(scale);
    setScaleY(scale);
}

void EquipBallBarRendler::updata(const game::data::WidgetData& item) {
    for (std::size_t i = 0; i < 5; ++i) {
        const float x = 52.f * static_cast<float>(i);
        // With socketsNum 3, indexes 0 to 2 are open and 3 and 4 are locked.
        const bool locked = static_cast<int>(i) + 1 > item.socketsNum;
        if (locked) {
            no[i]->setTexture(L::texture("ui_bukaifang"));
            no[i]->setWidth(42);
            no[i]->setHeight(42);
            no[i]->setPosition(x + 5, 5);
        }
        ad[i]->setVisible(!locked);
        no[i]->setVisible(locked);
        // Gems fill the sockets from the left. Their picture is 90 wide instead of 42, hence the
        // offsets: the gem at index 2 has x 104 and is placed at 86.
        if (i < item.sockets.size()) {
            auto gem = game::data::Goods::goods.getValue(item.sockets[i].id);
            no[i]->setTexture(L::texture(gem ? gem->picture : "ui_bukaifang"));
            no[i]->setWidth(90);
            no[i]->setHeight(90);
            no[i]->setPosition(x - 18, -23);
            ad[i]->setVisible(false);
            no[i]->setVisible(true);
        }
    }
}

}  // namespace game::view::widget
