#include "client/game/view/widget/GoodsDropList.h"

#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

GoodsDropList::GoodsDropList() : Clickable(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    list_ = std::make_shared<engine::Sprite>();
    list_->setPosition(29, 20);
    addChild(list_);
    registerField("list_drop", list_);
}

void GoodsDropList::setData(const std::shared_ptr<game::data::Goods>& item) {
    for (const auto& r : rows_) {
        list_->removeChild(r);
        r->dispose();
    }
    rows_.clear();
    if (!item) return;
    float y = 0;
    int n = 0;
    for (const auto& place : item->getDropLocationList()) {
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        row->setData(place);
        row->setPosition(0, y);
        y += 130 + 10;
        list_->addChild(row);
        registerField("row" + std::to_string(n++), row);
        rows_.push_back(row);
    }
}

}  // namespace game::view::widget
