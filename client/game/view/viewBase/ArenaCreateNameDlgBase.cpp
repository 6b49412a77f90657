/*
 * Builds the arena registration form in its constructor. The widgets are created first, then one
 * loop adds and registers them under their member names, so the order of that table is also the
 * drawing order.
 */
#include "client/game/view/viewBase/ArenaCreateNameDlgBase.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

ArenaCreateNameDlgBase::ArenaCreateNameDlgBase() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    title = LayoutKit::text(0, 20, WIDTH, 36, 28, 0xffcc33);
    list_hero = std::make_shared<engine::List>();
    list_hero->setPosition(40, 76);
    list_hero->setWidth(620);
    list_hero->setHeight(184);
    curr_hero = std::make_shared<arena::ArenaCreateNameRender>();
    curr_hero->setPosition(40, 284);
    engine::TextFormat f;
    f.size = 24;
    f.color = 0xffffff;
    f.hAlign = engine::HAlign::Center;
    txt_input = engine::TextInput::create(com::view::ViewRuntime::fonts(), 300, 44, f);
    txt_input->setPosition(170, 304);
    // The prompt has exactly the input's rectangle and comes after it in the table below, so it
    // lies over the input. It has to be hidden for typed text to be seen clearly.
    txt_inputBtn = LayoutKit::text(170, 304, 300, 44, 24, 0xcccccc);
    btnRandom_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", 520, 300, 140, 52, 24);
    // Half of the button's width of 160 is taken off the middle, which centres it at x 270.
    okBtn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH / 2 - 80, 370, 160, 56, 26);
    addChild(LayoutKit::scale9("ui_zhuangshixianquan02", 20, 66, WIDTH - 40, 4));
    // A new widget needs a row here, or it is neither shown nor registered.
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"title", title},
             {"list_hero", list_hero},
             {"curr_hero", curr_hero},
             {"txt_input", txt_input},
             {"txt_inputBtn", txt_inputBtn},
             {"btnRandom_Scale9Button", btnRandom_Scale9Button},
             {"okBtn_Scale9Button", okBtn_Scale9Button}}) {
        addChild(o);
        registerField(name, o);
    }
}

}  // namespace game::view::viewBase
