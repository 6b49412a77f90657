/*
 * Builds the stone picker's widgets in one pass and publishes the title, list and button by name.
 * The selection clip has to exist before the item factory is set, because the factory captures it
 * and passes that same clip to the cells it makes.
 */
#include "client/game/view/viewBase/StonePaneBase.h"

#include "client/game/view/blacksmith/render/StoneRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

StonePaneBase::StonePaneBase() : View(true) {
    // Three cells plus the two gaps between them: 100 * 3 + 5 * 2 = 310. The title and the list
    // share this width, so a fourth cell does not fit in a row and wraps to the next.
    const float width = CELL * COLUMNS + GAP * (COLUMNS - 1);
    title = L::text(0, 0, width, 30, 22, 0xFFFF00, engine::HAlign::Center, getLangue("STRENTHEN_STONE"));
    title->setName("title");
    addChild(title);
    list_stone = std::make_shared<engine::List>();
    list_stone->setName("list_stone");
    list_stone->setPosition(0, 35);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.horizontalGap = GAP;
    layout.verticalGap = GAP;
    layout.paddingTop = 5;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_stone->setLayout(layout);
    list_stone->setItemSize(CELL, CELL);
    // Covers the top padding, three rows and two gaps: 5 + 300 + 10 = 315, so the list ends at y
    // 350, 30 above the cancel button.
    list_stone->setSize(width, 5 + CELL * 3 + GAP * 2);
    list_stone->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    selectedAnimation = comm::SelectionClip::create();
    // Captures the clip's pointer rather than this, so the list holds no reference back to the
    // pane.
    list_stone->setItemRendererFactory([clip = selectedAnimation]() -> engine::Ptr<engine::ListItemRenderer> {
        return std::make_shared<blacksmith::render::StoneRender>(clip);
    });
    addChild(list_stone);
    cancelScale9Button = L::button9("ui_lan03_01_anniu", 80, 380, 150, 50, 20);
    cancelScale9Button->setName("cancelScale9Button");
    cancelScale9Button->setText(getLangue("Game_SELECED_EQUIP_TIPS"));
    addChild(cancelScale9Button);
    registerField("title", title);
    registerField("list_stone", list_stone);
    registerField("cancelScale9Button", cancelScale9Button);
}

}  // namespace game::view::viewBase
