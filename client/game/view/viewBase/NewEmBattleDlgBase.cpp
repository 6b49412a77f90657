/*
 * Assembles the formation dialog from nine grid cells, a lower panel, a title bar, a close button
 * and a ranking panel. The cells are created in STACK order but stored and positioned by cell
 * index, so drawing order and indexing stay independent. The other parts are added after the cells
 * and so lie above them where they overlap. Top-level parts are also registered under string names
 * that match their fields.
 */
#include "client/game/view/viewBase/NewEmBattleDlgBase.h"

#include "client/game/view/embattle/BattleVideoRank.h"
#include "client/game/view/embattle/EmbattleFigthView.h"
#include "client/game/view/embattle/EmbattleGrid.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

namespace {
// Top-left corners of the cells' tap areas by cell index, each over its seat's field point.
constexpr std::array<std::array<float, 2>, 9> CELL_AT = {{{320, 195},
                                                          {291, 285},
                                                          {264, 375},
                                                          {178, 195},
                                                          {151, 285},
                                                          {125, 375},
                                                          {40, 195},
                                                          {13, 285},
                                                          {-17, 375}}};
// Created top row first, so that lower preview units are drawn over higher ones.
constexpr std::array<int, 9> STACK = {0, 3, 6, 7, 4, 1, 2, 5, 8};
}  // namespace

NewEmBattleDlgBase::NewEmBattleDlgBase() : Dialog(true) {
    // STACK has to hold each index from 0 to 8 exactly once: a missing one leaves its pos entry
    // null, and a repeated one adds a second cell and overwrites the first pointer. The loop
    // starts with cells 0, 3 and 6 at y 195 and ends with 2, 5 and 8 at y 375.
    for (int i : STACK) {
        auto cell = com::view::Clickable::create<embattle::EmbattleGrid>(i);
        cell->setPosition(CELL_AT[static_cast<std::size_t>(i)][0], CELL_AT[static_cast<std::size_t>(i)][1]);
        pos[static_cast<std::size_t>(i)] = cell;
        addChild(cell);
        // Registered names count from 1 while the array counts from 0, so cell 3 is pos[3] but
        // "pos4".
        registerField("pos" + std::to_string(i + 1), cell);
    }
    view_list = std::make_shared<engine::Sprite>();
    view_list->addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 984, 214));
    view_list->setY(LOWER_Y);
    addChild(view_list);
    registerField("view_list", view_list);
    figthView = com::view::Clickable::create<embattle::EmbattleFigthView>();
    // Same y as view_list; being added later, this panel is drawn over that background.
    figthView->setY(LOWER_Y);
    addChild(figthView);
    registerField("figthView", figthView);
    view_title = std::make_shared<engine::Sprite>();
    view_title->addChild(LayoutKit::scale9("ui_danxiangkuangdi", 0, 0, 300, 50));
    view_title_text = LayoutKit::text(0, 8, 300, 34, 24, 0xffffff);
    // Found by its child name "text" or through view_title_text; unlike the other parts it is not
    // registered as a field.
    view_title_text->setName("text");
    view_title->addChild(view_title_text);
    view_title->setY(8);
    addChild(view_title);
    registerField("view_title", view_title);
    btn_close = std::make_shared<engine::Button>(LayoutKit::texture("ui_guanbi01_anniu"));
    addChild(btn_close);
    registerField("btn_close", btn_close);
    view_rank = com::view::Clickable::create<embattle::BattleVideoRank>();
    // The negative x places the panel's origin 520 to the left of the dialog's own origin.
    view_rank->setPosition(-520, 49);
    addChild(view_rank);
    registerField("view_rank", view_rank);
}

}  // namespace game::view::viewBase
