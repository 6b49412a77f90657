/*
 * Draws a small hero cell for lists, single icons and the drag avatar. Data arrives through
 * onDataChanged or setHero, and both end in draw, which rebuilds the whole look from hero_. The id
 * selects the kind of cell: above 0 a hero, -1 the cell with the slot count, otherwise an empty
 * one. Drag events are passed on to callbacks that the owner sets.
 */
#include "client/game/view/heroHall/render/HeroIconRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/heroHall/render/StarBarRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/List.h"

namespace game::view::heroHall::render {

using L = viewBase::WidgetLayout;

HeroIconRender::HeroIconRender(engine::Ptr<engine::DisplayObject> selectedAnimation, bool isDragEnable,
                               bool hideStars)
    : selectedAnimation_(std::move(selectedAnimation)), hideStars_(hideStars) {
    // The whole cell presses as one button: the other controls go into its content.
    tag_bg->setTouchable(true);
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             ico_head, quality, tag_battle, txt_desopen, textLv, txt_open}) {
        part->setTouchable(false);
        tag_bg->contents()->addChild(part);
    }
    setSize(100, 100);
    setDragEnable(isDragEnable);
    // Gives the cell its empty look before any data arrives.
    draw();
}

void HeroIconRender::setDragEnable(bool enable) {
    // Without this check, enabling twice would add the listeners again. The connections are what
    // isDragEnable and dispose depend on.
    if (enable == isDragEnable()) return;
    if (!enable) {
        dragTouch_.disconnect();
        dragComplete_.disconnect();
        return;
    }
    dragTouch_ = addEventListener(engine::TouchEvent::TOUCH, [this](engine::Event& e) {
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        // The callback is tested at the time of the event, so an owner may set it after
        // construction, as NewHeroList does.
        if (touch && onDragTouch) onDragTouch(*this, *touch);
    });
    dragComplete_ = addEventListener(engine::DragDropEvent::DRAG_COMPLETE, [this](engine::Event&) {
        if (onDragComplete) onDragComplete();
    });
}

engine::Ptr<HeroIconRender> HeroIconRender::standalone(float x, float y) {
    auto icon = std::make_shared<HeroIconRender>(nullptr, false, true);
    icon->setPosition(x, y);
    icon->setTouchable(false);
    return icon;
}

engine::Ptr<engine::DisplayObject> HeroIconRender::selectionMark() {
    return comm::SelectionClip::create();
}

const engine::Ptr<HeroIconRender>& HeroIconRender::dragAvatar() {
    // Created at the first call and shared from then on. It still shows the hero of the previous
    // drag, so setHero has to be called before each new one.
    static const engine::Ptr<HeroIconRender> avatar = [] {
        auto icon = std::make_shared<HeroIconRender>();
        icon->setTouchable(false);
        return icon;
    }();
    return avatar;
}

void HeroIconRender::setHero(const std::shared_ptr<game::data::HeroData>& hero) {
    hero_ = hero;
    draw();
}

void HeroIconRender::onDataChanged() {
    const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&data());
    hero_ = h ? *h : nullptr;
    draw();
}

// Starts by resetting the cell to its empty look and then adds what the hero calls for. A cell may
// be given another hero, so nothing from the earlier one may remain; the early returns rely on
// this reset.
void HeroIconRender::draw() {
    const auto& h = hero_;
    tag_battle->setVisible(h && h->seat > 0);
    txt_desopen->setVisible(h && h->id == -1);
    txt_open->setVisible(h && h->id == -1);
    quality->setVisible(h && h->quality > 0);
    ico_head->setTexture(L::texture(common::Res::getHeroIconTextures(0)));
    if (starBar_) {
        starBar_->removeFromParent(true);
        starBar_.reset();
    }
    // The mark may be sitting in another cell, so it is taken away only if its parent is this one.
    if (!isSelected() && selectedAnimation_ && selectedAnimation_->parent() == this)
        selectedAnimation_->removeFromParent();
    textLv->setText("");
    tag_bg->setUpState(L::texture(EMPTY_FRAME));
    if (!h) return;
    // Number of heroes held against the number of slots, so 12 heroes with 20 slots read "12/20".
    if (h->id == -1)
        txt_open->setText(std::to_string(managers::HeroDataMgr::instance()->hash.keys().size()) + "/" +
                          std::to_string(managers::GameMgr::instance()->hero_gridCount));
    if (h->quality > 0) {
        quality->setTexture(L::texture(common::Res::getQualityHeroTextures(h->quality)));
        tag_bg->setUpState(L::texture("ui_daojukuangdi"));
    }
    if (h->level > 0) textLv->setText(std::to_string(h->level));
    // Slot cells stop here and keep the default head without a star bar.
    if (h->id <= 0) return;
    ico_head->setTexture(L::texture(common::Res::getHeroIconTextures(h->show)));
    starBar_ = std::make_shared<StarBarRender>();
    starBar_->updataStar(h->foster, 0.9f);
    starBar_->setTouchable(false);
    // Centres the bar on the 98 wide frame, cut to a whole pixel: a width of 75 gives 11.5, so 11.
    // Its lower edge ends 6 above the frame's bottom. Both need the stars set first, since the
    // bar's size is read here.
    starBar_->setX(quality->x() + static_cast<float>(static_cast<int>((98 - starBar_->width()) / 2)));
    starBar_->setY(quality->y() + 98 - 6 - starBar_->height());
    starBar_->setVisible(!hideStars_);
    tag_bg->contents()->addChild(starBar_);
}

void HeroIconRender::onSelectedChanged() {
    // A cell chosen while its list scrolls shows no highlight.
    if (!isSelected() || !hero_ || hero_->id == 0 || (owner() && owner()->isScrolling())) return;
    // Choosing the slot cell takes the mark off the hero that had it without placing it anywhere
    // else.
    if (hero_->id == -1) {
        if (selectedAnimation_) selectedAnimation_->removeFromParent();
        return;
    }
    if (!selectedAnimation_) return;
    // quality lies inside the button while the mark becomes a child of the cell, so the button's
    // own offset is added.
    comm::SelectionClip::place(*selectedAnimation_, quality->x() + tag_bg->x(), quality->y() + tag_bg->y());
    addChild(selectedAnimation_);
}

void HeroIconRender::dispose() {
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    if (starBar_) starBar_->dispose();
    starBar_.reset();
    // Disconnects both drag listeners, whose lambdas hold a bare pointer to this cell.
    setDragEnable(false);
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::heroHall::render
