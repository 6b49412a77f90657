#include "client/game/view/widget/GoodsDropList.h"

#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

GoodsDropList::GoodsDropList() : Clickable(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    list_ = std::make_shared<engine::ScrollContainer>();
    list_->setName("list_drop");
    list_->setPosition(29, 20);
    list_->setSize(350, 530);
    list_->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    addChild(list_);
    registerField("list_drop", list_);
}

std::vector<engine::Ptr<GoodsDropGuideRender>> GoodsDropList::fill(
    const engine::Ptr<engine::ScrollContainer>& list,
    const std::vector<engine::Ptr<GoodsDropGuideRender>>& old, const game::data::Goods* item) {
    for (const auto& r : old) list->removeContent(r.get(), true);
    std::vector<engine::Ptr<GoodsDropGuideRender>> rows;
    list->setVerticalScrollPosition(0);
    if (!item) return rows;
    std::weak_ptr<engine::ScrollContainer> weak = list;
    float y = 0;
    for (const auto& place : item->getDropLocationList()) {
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        row->setData(place);
        row->setPosition(0, y);
        row->isScrolling = [weak] {
            auto l = weak.lock();
            return l && l->isScrolling();
        };
        y += kRowHeight + kRowGap;
        list->addContent(row);
        rows.push_back(row);
    }
    return rows;
}

void GoodsDropList::setData(const std::shared_ptr<game::data::Goods>& item) {
    rows_ = fill(list_, rows_, item.get());
    for (std::size_t n = 0; n < rows_.size(); ++n) registerField("row" + std::to_string(n), rows_[n]);
}

}  // namespace game::view::widget
