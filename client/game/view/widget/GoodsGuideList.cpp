#include "client/game/view/widget/GoodsGuideList.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Goods.h"
#include "engine/anim/Juggler.h"

namespace game::view::widget {

GoodsGuideList::GoodsGuideList() = default;

float GoodsGuideList::centredX(bool withPanel) {
    const float screen = static_cast<float>(game::common::Constants::virtualWidth);
    return (screen - (withPanel ? 2 * kWidth + kGap : kWidth)) * 0.5f;
}

engine::TweenOptions GoodsGuideList::slideTo(float x, std::function<void()> done) {
    engine::TweenOptions slide;
    slide.properties = {{"x", x}};
    slide.transition = "easeOut";
    slide.onComplete = std::move(done);
    return slide;
}

void GoodsGuideList::easingIn() {
    if (isViewTweening) return;
    clearRows();
    const float cx = x() + kWidth * 0.5f, cy = y() + kHeight * 0.5f;
    auto keepCentre = [this, cx, cy] {
        setX(cx - kWidth * scaleX() * 0.5f);
        setY(cy - kHeight * scaleY() * 0.5f);
    };
    setScale(0.8f);
    keepCentre();
    setTouchable(false);
    isViewTweening = true;
    engine::TweenOptions spec;
    spec.properties = {{"scaleX", 1.0f}, {"scaleY", 1.0f}};
    spec.transition = "easeOut";
    // The tween holds the panel weakly and stops once it is disposed.
    spec.onUpdate = keepCentre;
    spec.onComplete = [this, keepCentre] {
        isViewTweening = false;
        setScale(1);
        keepCentre();
        setTouchable(true);
        fill();
        select(index);
        openTweenComplete();
    };
    com::view::ViewRuntime::juggler().tween(shared_from_this(), 0.3, spec);
}

void GoodsGuideList::clearRows() {
    for (const auto& r : rows_) {
        list_equip->removeContent(r.get());
        r->dispose();
    }
    rows_.clear();
    selected_ = -1;
}

void GoodsGuideList::fill() {
    clearRows();
    for (const auto& item : list) {
        if (!item) continue;
        auto row = com::view::Clickable::create<GoodsGuideListRender>();
        row->setData(item);
        row->setPosition(kInset, static_cast<float>(rows_.size()) * (kRowHeight + kRowGap));
        const std::size_t k = rows_.size();
        row->addClickDuz([this, k](com::view::Clickable&) { select(k); });
        list_equip->addContent(row);
        registerField("row" + std::to_string(k), row);
        rows_.push_back(row);
    }
    list_equip->setVerticalScrollPosition(0);
}

void GoodsGuideList::select(std::size_t k) {
    if (k >= rows_.size()) return;
    selected_ = static_cast<int>(k);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (i != k) rows_[i]->setSelected(false);
    rows_[k]->setSelected(true);
}

bool GoodsGuideList::isSelected(const std::shared_ptr<game::data::Goods>& item) const {
    return item && selected_ >= 0 && rows_[static_cast<std::size_t>(selected_)]->data() == item;
}

void GoodsGuideList::redraw() {
    for (const auto& r : rows_) r->setData(r->data());
}

void GoodsGuideList::dispose() {
    if (isDisposed()) return;
    clearRows();
    View::dispose();
}

}  // namespace game::view::widget
