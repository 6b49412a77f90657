/*
 * Builds the console from small factory functions that give its buttons, tabs and input panels
 * their common look. The constructor walks two tables, one of look-up buttons and one of tabs,
 * which pair a member's address with its name and caption. The first pass creates the widgets and
 * stores them in the members; a second pass, after everything exists, registers them as fields.
 * The tabs reach the screen through the tab menu, while the other widgets are added to the dialog
 * directly. No commands are handled here: the class supplies the widgets and releases them in
 * dispose.
 */
#include "client/game/view/viewBase/GmViewBase.h"

#include <tuple>
#include <vector>

#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/components/TabMenu.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::viewBase {

namespace {
constexpr const char* kButton = "ui_hong03_01_anniu";
constexpr const char* kButtonDown = "ui_lv03_01_anniu";
constexpr const char* kField = "ui_yingxionghundi_jindutiao";

// The name is the handle by which an input inside a panel can be found, since panels keep no
// member for it.
engine::Ptr<engine::TextInput> input(const std::string& name, float x, float y, float w, float h) {
    auto t = LayoutKit::input(x, y, w, h, 24, 0xffffff);
    t->setName(name);
    return t;
}

// The plate is forced to 120 x 31 whatever its texture measures, and ignores touches so that it
// can't take those meant for the input over it.
engine::Ptr<engine::Image> fieldImage(float x, float y) {
    auto img = LayoutKit::image(kField, x, y);
    img->setWidth(120);
    img->setHeight(31);
    img->setTouchable(false);
    return img;
}

engine::Ptr<com::components::Scale9Button> button(const std::string& name, const std::string& caption,
                                                  float x, float y, float w, float h) {
    auto b = LayoutKit::button(kButton, x, y, w, h, 24);
    b->setName(name);
    b->setText(caption);
    return b;
}

// The text bounds repeat the background's 120 x 51, which lets the caption use the whole tab;
// change both together.
engine::Ptr<com::components::TabButton> tab(const std::string& name, const std::string& caption, float x,
                                            float y) {
    auto t = std::make_shared<com::components::TabButton>(LayoutKit::texture(kButton),
                                                          LayoutKit::texture(kButtonDown), caption);
    t->setName(name);
    t->background()->setWidth(120);
    t->background()->setHeight(51);
    t->setTextBounds(engine::Rectangle{0, 0, 120, 51});
    t->setFontSize(24);
    t->setPosition(x, y);
    return t;
}

// A field's background, its input "txt_input" and its label.
engine::Ptr<engine::Sprite> panel(const std::string& name, const std::string& labelName,
                                  const std::string& label, float x, float y) {
    auto p = std::make_shared<engine::Sprite>();
    p->setName(name);
    p->addChild(fieldImage(80, 0));
    // The input spans x 92 to 187, inside the plate's 80 to 200. All panels use the same input
    // name, so look it up in its own panel, not across the whole dialog.
    p->addChild(input("txt_input", 92, -1, 95, 33));
    auto t = LayoutKit::text(0, 0, 76, 31, 20, 0xffffff);
    t->setName(labelName);
    t->setText(label);
    t->setTouchable(false);
    p->addChild(t);
    p->setPosition(x, y);
    return p;
}
}  // namespace

GmViewBase::GmViewBase() {
    ui_tipstanchukuangdi01_jiemian00 =
        LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT);
    // The grid marks the stretchable centre: the 68 to its left and the 64 above it keep their
    // size when the frame is scaled, so the corners aren't distorted.
    ui_tipstanchukuangdi01_jiemian00->setGrid(engine::Rectangle{68, 64, 6, 6});
    // The frame takes its taps, so that only the background around the console closes it.
    addChild(ui_tipstanchukuangdi01_jiemian00);

    info = LayoutKit::text(59, 80, 722, 243, 20, 0xffffff, false);
    info->setName("info");
    // The output text only displays, so touches on it aren't meant to stop here.
    info->setTouchable(false);
    addChild(info);

    float x = 35;
    // The table holds the addresses of the members, not their values, so the loop below can fill
    // them and the registration further down can read them back.
    const std::tuple<engine::Ptr<com::components::Scale9Button>*, const char*, const char*> looks[] = {
        {&btn_lookHero, "btn_lookHero", "Hero"},
        {&btn_lookgoods, "btn_lookgoods", "Material"},
        {&btn_lookjingjie, "btn_lookjingjie", "Purify"},
        {&btn_lookGem, "btn_lookGem", "Gem"},
        {&btn_lookstrengthen, "btn_lookstrengthen", "Stones"},
        {&btn_lookEquip, "btn_lookEquip", "Gear"}};
    // Six buttons 130 apart start at 35, 165 and so on to 685; the last ends at 785, within the
    // width of 840.
    for (const auto& [field, name, caption] : looks) {
        *field = button(name, caption, x, 22, 100, 43);
        addChild(*field);
        x += 130;
    }

    txt_des13 = LayoutKit::text(59, 336, 100, 31, 20, 0xffffff);
    txt_des13->setName("txt_des13");
    txt_des13->setText("Filter");
    txt_des13->setTouchable(false);
    addChild(txt_des13);
    addChild(fieldImage(165, 336));
    txt_filter = input("txt_filter", 171, 335, 110, 33);
    addChild(txt_filter);

    const std::tuple<engine::Ptr<com::components::TabButton>*, const char*, const char*> tabs[] = {
        {&tab_exp, "tab_exp", "EXP"},      {&tab_tired, "tab_tired", "Fatigue"},
        {&tab_mail, "tab_mail", "E-Mail"}, {&tab_goods, "tab_goods", "Items"},
        {&tab_guan, "tab_guan", "Points"}, {&tab_diamond, "tab_diamond", "Diamond"},
        {&tab_money, "tab_money", "Gold"}, {&tab_hero, "tab_hero", "Hero"},
        {&tab_vip, "tab_vip", "vip"}};
    std::vector<engine::Ptr<com::components::TabButton>> buttons;
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        const auto& [field, name, caption] = tabs[i];
        // The first five tabs fill the upper row and the other four the lower one: tab 7 gets
        // column 2, so x = 59 + 270 = 329 and y = 445.
        const float col = static_cast<float>(i < 5 ? i : i - 5);
        *field = tab(name, caption, 59 + col * 135, i < 5 ? 385 : 445);
        buttons.push_back(*field);
    }
    // The menu receives the tabs in table order, from tab_exp first to tab_vip last. Reordering
    // the table therefore changes both a tab's place on the screen and its position in the menu.
    tabMenu_hero = std::make_shared<com::components::TabMenu>(buttons);
    tabMenu_hero->setName("tabMenu_hero");
    addChild(tabMenu_hero);

    // The panels stand 205 apart. The last plate ends at 469 + 200 = 669, just short of the Send
    // button at 680.
    view_type = panel("view_type", "txt_des1", "Type", 59, 520);
    view_num = panel("view_num", "txt_des2", "Nubmer", 264, 520);
    view_quality = panel("view_quality", "txt_des3", "Quality", 469, 520);
    for (const auto& p : {view_type, view_num, view_quality}) addChild(p);
    btn_ok = button("btn_ok", "Send", 680, 510, 120, 51);
    addChild(btn_ok);

    registerField("ui_tipstanchukuangdi01_jiemian00", ui_tipstanchukuangdi01_jiemian00);
    registerField("info", info);
    // This must stay after both creation loops, because until then the members behind the
    // addresses are null.
    for (const auto& [field, name, caption] : looks) registerField(name, *field);
    for (const auto& [field, name, caption] : tabs) registerField(name, *field);
    registerField("tabMenu_hero", tabMenu_hero);
    registerField("view_type", view_type);
    registerField("view_num", view_num);
    registerField("view_quality", view_quality);
    registerField("btn_ok", btn_ok);
    registerField("txt_filter", txt_filter);
    registerField("txt_des13", txt_des13);
}

// Null members are skipped. The children go first and the base dialog last, so the widgets are
// released before the dialog that holds them.
void GmViewBase::dispose() {
    for (const auto& b : {btn_lookHero, btn_lookgoods, btn_lookjingjie, btn_lookGem, btn_lookstrengthen,
                          btn_lookEquip, btn_ok})
        if (b) b->dispose();
    for (const auto& t :
         {tab_exp, tab_tired, tab_mail, tab_goods, tab_guan, tab_diamond, tab_money, tab_hero, tab_vip})
        if (t) t->dispose();
    if (tabMenu_hero) tabMenu_hero->dispose();
    for (const auto& p : {view_type, view_num, view_quality})
        if (p) p->dispose();
    if (txt_filter) txt_filter->dispose();
    Dialog::dispose();
}

}  // namespace game::view::viewBase
