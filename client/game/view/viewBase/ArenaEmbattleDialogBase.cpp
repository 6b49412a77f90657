/*
 * Builds the line-up editor as two frames side by side, the hero list in the left one and the nine
 * cells with the power and save button in the right one. Every widget that is filled or pressed
 * later is also registered by name, the cells as emb_1 to emb_9.
 */
#include "client/game/view/viewBase/ArenaEmbattleDialogBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

ArenaEmbattleDialogBase::ArenaEmbattleDialogBase() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 380, HEIGHT));
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 400, 0, 420, HEIGHT));
    addChild(LayoutKit::image("ui_kexuanyingxiong_xiaotaitou_wenzi", 30, 10));
    addChild(LayoutKit::image("ui_shangzhenyingxiong_xiaotaitou_wenzi", 430, 10));
    list_hero = std::make_shared<engine::List>();
    list_hero->setPosition(30, 56);
    list_hero->setSize(LIST_W, LIST_H);
    addChild(list_hero);
    registerField("list_hero", list_hero);
    // Cells 1-3 are the right-hand (front) column, top to bottom; 7-9 the left-hand (back) one.
    for (int c = 0; c < 9; ++c) {
        // Columns are counted from the right: c 0 gives column 2, row 0, at x 670, y 56, and c 8
        // gives column 0, row 2, at x 430, y 272.
        const int column = 2 - c / 3, row = c % 3;
        auto cell = std::make_shared<arena::EmbattleShowItem>();
        cell->setPosition(430 + 120.f * static_cast<float>(column), 56 + 108.f * static_cast<float>(row));
        addChild(cell);
        registerField("emb_" + std::to_string(c + 1), cell);
        emb[static_cast<std::size_t>(c)] = cell;
    }
    txtPowerTitle = LayoutKit::text(430, 390, 150, 32, 22, 0xffcc33, false);
    // Right-aligned so that the title ends at x 580, where the number's field begins.
    txtPowerTitle->setHAlign(engine::HAlign::Right);
    txtPower = LayoutKit::text(580, 390, 180, 32, 24, 0xffffff);
    enter_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", 520, 430, 180, 56, 24);
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txtPowerTitle", txtPowerTitle},
             {"txtPower", txtPower},
             {"enter_Scale9Button", enter_Scale9Button}}) {
        addChild(o);
        registerField(name, o);
    }
}

void ArenaEmbattleDialogBase::dispose() {
    // There is no null test here: the constructor has filled the list and all nine cells, and they
    // must stay set until this runs.
    list_hero->dispose();
    for (const auto& c : emb) c->dispose();
    Dialog::dispose();
}

}  // namespace game::view::viewBase
