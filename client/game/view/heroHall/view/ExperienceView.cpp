/*
 * Reuses the equipment tab's widgets and logic: init swaps which lists are visible after the base
 * init, and automatic equipping ends by selecting hall tab 0.
 */
#include "client/game/view/heroHall/view/ExperienceView.h"

#include "client/com/dialog/TabDialog.h"

namespace game::view::heroHall::view {

void ExperienceView::init() {
    setName("ExperienceView");
    EquimentView::init();
    list_equip->setVisible(false);
    view_icon->setVisible(false);
    list_exp->setVisible(true);
}

void ExperienceView::onAutoEquip() {
    EquimentView::onAutoEquip();
    if (auto* hall = dynamic_cast<com::dialog::TabDialog*>(parent())) hall->select(0);
}

}  // namespace game::view::heroHall::view
