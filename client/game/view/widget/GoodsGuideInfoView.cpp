/*
 * Fills the item panel and picks the caption of its OK button. setData stores the item, writes the
 * cell, stats and description, and ends with updateBtnStatus, which reads the stored item and the
 * optional hero. After a later change of curr_data, updateBtnStatus has to run again for the
 * caption to follow. The caption rule is static, and GoodsGuideListRender greys its cells by the
 * same rule.
 */
#include "client/game/view/widget/GoodsGuideInfoView.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/Val.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

namespace {
bool isGem(const game::data::Goods& g) {
    return g.tab == 2 && g.sort == 4;
}
}  // namespace

GoodsGuideInfoView::GoodsGuideInfoView() = default;

void GoodsGuideInfoView::setData(const std::shared_ptr<game::data::Goods>& item) {
    if (!item) return;
    data_ = item;
    grid->setData(item);
    txt_get->setText(Langue::getLangue("get_way") + ":  " + Langue::getLangue("checkpoint"));
    // The order here must match the order of the statValue fields, which are filled by position.
    const auto stats = std::array<std::int32_t, 10>{
        item->attack, item->hp,   item->defend,         item->puncture, item->hit,
        item->dodge,  item->crit, item->critPercentage, item->anitCrit, item->toughness};
    for (std::size_t i = 0; i < 10; ++i) statValue[i]->setText(std::to_string(stats[i]));
    const bool equip = item->tab == 5;
    view_equip->setVisible(equip);
    txt_des->setVisible(!equip);
    txt_des->setText(item->desc);
    updateBtnStatus();
}

// The order of the tests decides. With no free item and another type worn the answer is "forge",
// even if the seat is empty. With a free item, seat5 == 0 gives "EQUIP" and a seat holding another
// type gives "replace". A worn item of this type gives "noreplceNull", whether or not a free one
// exists too.
std::string GoodsGuideInfoView::titleSeatKey(std::int32_t type, const game::data::HeroData& hero) {
    using game::data::WidgetData;
    const auto free = WidgetData::getCanEquipWidgetByType(type);
    const auto worn = hero.seat5 ? WidgetData::hash.getValue(hero.seat5) : nullptr;
    const bool wearsThis = worn && worn->type == type;
    if (!free && !wearsThis) return "forge";
    if (hero.seat5 == 0) return "EQUIP";
    // A seat naming an item the player no longer has counts as another title.
    if (!wearsThis) return "replace";
    return "noreplceNull";
}

void GoodsGuideInfoView::updateBtnStatus() {
    btnKey_ = curr_data && data_ ? titleSeatKey(data_->type, *curr_data) : "SELL";
    btnok_Scale9Button->setText(Langue::getLangue(btnKey_));
    if (data_ && isGem(*data_)) {
        btnok_Scale9Button->setX(44);
        btnSwallow_Scale9Button->setX(224);
    } else {
        btnSwallow_Scale9Button->setVisible(false);
        btnok_Scale9Button->setX(134);
    }
}

void GoodsGuideInfoView::addListenerHandler() {
    addViewListener(btnSwallow_Scale9Button, engine::Event::TRIGGERED, Listener::of([this](engine::Event&) {
                        // Tested at tap time, because the panel may show another item than when
                        // the listener was added.
                        if (data_ && isGem(*data_))
                            com::dialog::DialogMgr::instance()->openByName("MagicOrbDia", 1);
                    }));
}

}  // namespace game::view::widget
