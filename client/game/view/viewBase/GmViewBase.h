/*
 * Declares the console's widgets as public members that the constructor fills, so that code built
 * on this layout can reach them directly. The widget types are only forward-declared, which keeps
 * their headers out of every includer.
 */
#pragma once
#include "client/com/dialog/Dialog.h"
#include "engine/core/Ptr.h"

namespace engine {
// Names are enough for pointer members; code that calls a widget's methods must include that
// widget's own header.
class Scale9Image;
class Sprite;
class TextField;
class TextInput;
}  // namespace engine
namespace com::components {
class Scale9Button;
class TabButton;
class TabMenu;
}  // namespace com::components

namespace game::view::viewBase {

// The debug console, 840 x 600: look-up buttons over a text area, a name filter, the command tabs, the
// type / number / quality panels (each with its input "txt_input") and the Send button.
class GmViewBase : public com::dialog::Dialog {
public:
    // The constructor gives the frame this size, but the widgets inside use fixed coordinates and
    // don't follow a change.
    static constexpr float WIDTH = 840;
    static constexpr float HEIGHT = 600;
    GmViewBase();

    engine::Ptr<engine::Scale9Image> ui_tipstanchukuangdi01_jiemian00;
    engine::Ptr<engine::TextField> info;
    engine::Ptr<com::components::Scale9Button> btn_lookHero;
    engine::Ptr<com::components::Scale9Button> btn_lookgoods;
    engine::Ptr<com::components::Scale9Button> btn_lookjingjie;
    engine::Ptr<com::components::Scale9Button> btn_lookGem;
    engine::Ptr<com::components::Scale9Button> btn_lookstrengthen;
    engine::Ptr<com::components::Scale9Button> btn_lookEquip;
    // The nine tabs are declared in the order in which the menu receives them.
    engine::Ptr<com::components::TabButton> tab_exp;
    engine::Ptr<com::components::TabButton> tab_tired;
    engine::Ptr<com::components::TabButton> tab_mail;
    engine::Ptr<com::components::TabButton> tab_goods;
    engine::Ptr<com::components::TabButton> tab_guan;
    engine::Ptr<com::components::TabButton> tab_diamond;
    engine::Ptr<com::components::TabButton> tab_money;
    engine::Ptr<com::components::TabButton> tab_hero;
    engine::Ptr<com::components::TabButton> tab_vip;
    engine::Ptr<com::components::TabMenu> tabMenu_hero;
    // Each panel's input has no member here; it is the panel's child named "txt_input".
    engine::Ptr<engine::Sprite> view_type;
    engine::Ptr<engine::Sprite> view_num;
    engine::Ptr<engine::Sprite> view_quality;
    engine::Ptr<com::components::Scale9Button> btn_ok;
    engine::Ptr<engine::TextInput> txt_filter;
    engine::Ptr<engine::TextField> txt_des13;

    void dispose() override;
};

}  // namespace game::view::viewBase
