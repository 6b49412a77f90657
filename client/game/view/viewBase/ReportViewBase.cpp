/*
 * Sets up the reports tab as a single registered list, placed where the ranking and rules tabs
 * also stand.
 */
#include "client/game/view/viewBase/ReportViewBase.h"

#include "client/game/view/viewBase/ReportItemViewBase.h"

namespace game::view::viewBase {

ReportViewBase::ReportViewBase() {
    setName("ReportView");
    setPosition(190, 84);
    list_hero = std::make_shared<engine::List>();
    // Ten units wider than a report row, 710 against 700.
    list_hero->setWidth(ReportItemViewBase::WIDTH + 10);
    list_hero->setHeight(430);
    addChild(list_hero);
    registerField("list_hero", list_hero);
}

}  // namespace game::view::viewBase
