#include "client/game/view/viewBase/MainMapDialogBase.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MainMapDialogBase::MainMapDialogBase() : Dialog(true) {
    bg = L::scale9("ui_tanchukuangdi02_jiemian", 0, 0, 972, 598);
    maskMap = L::scale9("ui_ditu_zhezhaoding", 40, 40, 881, 512);
    addChild(bg);
    addChild(maskMap);
    // The frame's picture is hollow; a plain stand-in in its place would hide the map.
    maskMap->setVisible(manager::AssetMgr::instance()->getTexture("ui_ditu_zhezhaoding") != nullptr);
    addChild(L::scale9("ui_dicengying02_jiemian", 872, 46, 78, 504));
    // The rail runs under the labels' dots, clear of their texts.
    addChild(L::scale9("ui_ditu_zhishibiaoshidi", 934, 100, 15, 390));
    mapItem = com::view::Clickable::create<scene::world::MapItemList>();
    mapItem->setPosition(866, 56);
    addChild(mapItem);
    // The frame is wider than the screen; the close button keeps inside the screen's right edge.
    btn_close = L::button("ui_guanbi01_anniu", 898, -14, 60, 60);
    lastBtn = L::button("ui_xiangshangtishi01_anniu", 420, 46, 60, 36);
    nextBtn = L::button("ui_xiangxiatishi01_anniu", 420, 512, 60, 36);
    figthView = com::view::Clickable::create<scene::world::MainMapFigthView>();
    figthView->setPosition(44, 42);
    struct F {
        const char* name;
        engine::Ptr<engine::DisplayObject> o;
    };
    for (const auto& f : {F{"btn_close", btn_close}, F{"lastBtn", lastBtn}, F{"nextBtn", nextBtn},
                          F{"figthView", figthView}}) {
        f.o->setName(f.name);
        addChild(f.o);
        registerField(f.name, f.o);
    }
    bg->setName("bg");
    maskMap->setName("maskMap");
    mapItem->setName("mapItem");
    registerField("bg", bg);
    registerField("maskMap", maskMap);
    registerField("mapItem", mapItem);
}

}  // namespace game::view::viewBase
