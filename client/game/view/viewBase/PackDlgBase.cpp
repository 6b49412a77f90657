/*
 * Assembles the bag window: three tabs across the top, a clipped page list in the middle, and page
 * marks and action buttons along the bottom. The tabs, the page marks and the buttons are stored
 * in fields and registered by name. The page list receives a factory for its grids, so this
 * constructor creates none itself. Captions come from the language table through Langue.
 */
#include "client/game/view/viewBase/PackDlgBase.h"

#include "client/com/components/PageList.h"
#include "client/com/langue/Langue.h"
#include "client/game/view/pack/PackGrids.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using com::langue::Langue;
using L = WidgetLayout;

PackDlgBase::PackDlgBase() : TabDialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, 820, 540));
    // The title stands right of the tabs, clear of them and of the close button.
    addChild(L::image("ui_beibao_taitou_wenzi", 510, 8));
    // Language keys, in tab order; their mixed case has to match the table's keys.
    const char* labels[] = {"EQUIP", "WIDGET", "material"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto t = std::make_shared<com::components::TabButton>(L::texture("ui_TAB02_anniu"),
                                                              L::texture("ui_TAB01_anniu"), "lable");
        // Background and text bounds are both set to 150 x 56, so a change to one needs the other
        // as well.
        t->background()->setWidth(150);
        t->background()->setHeight(56);
        t->setTextBounds(engine::Rectangle{0, 0, 150, 56});
        t->setFontSize(28);
        // A step of 156 leaves 6 between tabs: they start at 20, 176 and 332, and the last ends at
        // 482, before the title at 510.
        t->setPosition(20 + 156.f * static_cast<float>(i), 10);
        t->setText(Langue::getLangue(labels[i]));
        tabs[i] = t;
        addChild(t);
        t->setName("tab_" + std::to_string(i + 1));
        registerField("tab_" + std::to_string(i + 1), t);
    }
    pageList = std::make_shared<com::components::PageList>(
        []() -> engine::Ptr<engine::DisplayObject> { return std::make_shared<pack::PackGrids>(); });
    pageList->setName("pageList");
    pageList->setPosition(GRID_X, GRID_Y);
    // The clip rectangle is in the list's own coordinates, hence the origin at 0, 0. It keeps a
    // neighbouring page from showing outside the grid area while pages slide.
    pageList->setClipRect(engine::Rectangle{0, 0, GRID_W, GRID_H});
    addChild(pageList);
    registerField("pageList", pageList);
    for (std::size_t i = 0; i < 5; ++i) {
        pages[i] = L::image("ui_yeqian02_xianshi", 330 + 34.f * static_cast<float>(i), 470);
        addChild(pages[i]);
        registerField("page" + std::to_string(i + 1), pages[i]);
    }
    sell_Scale9Button = L::button9("ui_lan03_01_anniu", 620, 470, 160, 54, 22);
    sell_Scale9Button->setText(Langue::getLangue("allOversell"));
    // Occupies the same rectangle as sell_Scale9Button and is added after it, so it covers that
    // button when both are visible.
    ok_Scale9Button = L::button9("ui_lan03_01_anniu", 620, 470, 160, 54, 22);
    ok_Scale9Button->setText(Langue::getLangue("SELL"));
    cancel_Scale9Button = L::button9("ui_lan03_01_anniu", 440, 470, 160, 54, 22);
    cancel_Scale9Button->setText(Langue::getLangue("CANCEL"));
    btn_close = L::button("ui_guanbi01_anniu", 764, -14);
    btn_close->setName("btn_close");
    // btn_close comes last to stay above the other parts; its y of -14 lets it stick out over the
    // frame's top edge.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             sell_Scale9Button, ok_Scale9Button, cancel_Scale9Button, btn_close})
        addChild(c);
    sell_Scale9Button->setName("sell_Scale9Button");
    ok_Scale9Button->setName("ok_Scale9Button");
    cancel_Scale9Button->setName("cancel_Scale9Button");
    registerField("sell_Scale9Button", sell_Scale9Button);
    registerField("ok_Scale9Button", ok_Scale9Button);
    registerField("cancel_Scale9Button", cancel_Scale9Button);
    registerField("btn_close", btn_close);
}

}  // namespace game::view::viewBase
