/*
 * Draws one cell of the mercenary list and moves the shared selection clip onto it when it is
 * selected. New data enters through onDataChanged, which takes the clip off this cell, has
 * drawRecord look up the table row and fill the widgets, and then puts the clip back if the cell
 * is still selected. Selection changes take the shorter way through onSelectedChanged. Both ways
 * end in showSelection, which relies on the row that drawRecord stored, so drawing has to come
 * first.
 */
#include "client/game/view/tavern/MercenaryIconRender.h"

#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/ui/List.h"

namespace game::view::tavern {

// The order of the list is the stacking order inside the button: the portrait goes in first, so
// the quality frame, the lock and the texts lie above it.
MercenaryIconRender::MercenaryIconRender(engine::Ptr<engine::DisplayObject> selectedAnimation)
    : selectedAnimation_(std::move(selectedAnimation)) {
    // The parts press with the base button.
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{imageIcon, qualitybg, lockImage, txt_1,
                                                                   txt_2, txt_3}) {
        c->setTouchable(false);
        but_bg->contents()->addChild(c);
    }
    txt_3->setVisible(false);
}

void MercenaryIconRender::onDataChanged() {
    const auto* record = std::any_cast<TavernData::Mercenary>(&data());
    // The shared clip leaves a cell that is drawn for another record, and comes back while it is selected.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    if (!record || !*record) return;
    drawRecord(**record);
    if (isSelected()) showSelection();
}

void MercenaryIconRender::drawRecord(const net::data::vo::GateHero& m) {
    row_ = game::data::MercenaryData::hash.getValue(m.id);
    const auto marks = com::langue::Langue::getLans("Mercenary_Icon_Value");
    // A language entry with too few parts gives an empty word instead of reading past the end.
    auto mark = [&](std::size_t i) { return i < marks.size() ? marks[i] : std::string(); };
    switch (static_cast<int>(m.state)) {
        case 0:
            lockImage->setVisible(false);
            txt_1->setVisible(false);
            txt_2->setVisible(true);
            txt_2->setText(mark(0));
            txt_2->setColor(0x30D8F1);
            break;
        case 1:
            lockImage->setVisible(true);
            txt_1->setVisible(true);
            txt_2->setVisible(false);
            break;
        case 2:
            lockImage->setVisible(false);
            txt_1->setVisible(false);
            txt_2->setVisible(true);
            txt_2->setText(mark(1));
            txt_2->setColor(0x00FF00);
            break;
        default:
            lockImage->setVisible(true);
            txt_1->setVisible(false);
            txt_2->setVisible(true);
            break;
    }
    txt_3->setVisible(false);
    // An id without a table row, say 12, shows "mercenary 12?" and ends the drawing here;
    // showSelection then keeps the clip off this cell.
    if (!row_) {
        // Named on the cell: the list holds a mercenary the table lacks.
        txt_1->setVisible(true);
        txt_1->setText("mercenary " + std::to_string(static_cast<int>(m.id)) + "?");
        return;
    }
    // Filled in for every state that has a row, though only state 1 leaves this text visible.
    txt_1->setText(std::to_string(row_->pointID) + mark(2));
    auto hero = game::data::HeroData::hero.getValue(row_->heroID);
    imageIcon->setTexture(
        viewBase::LayoutKit::texture(common::Res::getHeroIconTextures(hero ? hero->show : 0)));
    qualitybg->setTexture(viewBase::LayoutKit::texture(common::Res::getQualityHeroTextures(row_->quality)));
    stars_ = row_->star;
    // The bar is built once and reused as the cell gets other records; a record without stars
    // merely takes it off the button.
    if (!starBar_) {
        starBar_ = std::make_shared<heroHall::render::StarBarRender>();
        starBar_->setTouchable(false);
    }
    starBar_->updataStar(stars_, 0.9f);
    if (stars_ <= 0) {
        starBar_->removeFromParent();
        return;
    }
    // Centred on the frame and cut to a whole pixel: with 15 units to spare the offset is 7, not
    // 7.5. The size is read after updataStar so that it belongs to this record.
    starBar_->setX(qualitybg->x() + static_cast<float>(static_cast<int>((SIZE - starBar_->width()) / 2)));
    starBar_->setY(qualitybg->y() + SIZE - 6 - starBar_->height());
    but_bg->contents()->addChild(starBar_);
}

void MercenaryIconRender::onSelectedChanged() {
    // A cell chosen while the list scrolls leaves the clip where it was.
    if (!isSelected() || (owner() && owner()->isScrolling())) return;
    showSelection();
}

void MercenaryIconRender::showSelection() {
    if (!row_ || row_->id <= 0 || !selectedAnimation_) return;
    comm::SelectionClip::place(*selectedAnimation_, qualitybg->x(), qualitybg->y());
    addChild(selectedAnimation_);
}

void MercenaryIconRender::dispose() {
    // The clip is shared with the other cells, so the cell lets go of it without disposing it.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    // A bar taken off for a record without stars has no parent, so it is disposed here by hand.
    if (starBar_) starBar_->dispose();
    starBar_.reset();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::tavern
