#include "client/game/view/viewBase/BallPaneBase.h"

#include "client/game/view/blacksmith/render/BallRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

BallPaneBase::BallPaneBase() : View(true) {
    title = L::text(0, 0, CELL * COLUMNS, 30, 22, 0xFFFF00, engine::HAlign::Center);
    addChild(title);
    list_ball = std::make_shared<engine::List>();
    list_ball->setName("list_ball");
    list_ball->setPosition(0, 30);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.paddingTop = 5;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_ball->setLayout(layout);
    list_ball->setItemSize(CELL, CELL);
    // The view is 300 wide for three columns and 3 * 100 + 5 = 305 high, the 5 being the top
    // padding. It ends at y 335, clear of the button at 350.
    list_ball->setSize(CELL * COLUMNS, CELL * 3 + 5);
    list_ball->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    selectedAnimation = comm::SelectionClip::create();
    // The lambda captures this local shared pointer instead of `this`, so the factory keeps the
    // clip alive by itself and does not depend on the pane.
    auto clip = selectedAnimation;
    list_ball->setItemRendererFactory([clip]() -> engine::Ptr<engine::ListItemRenderer> {
        return std::make_shared<blacksmith::render::BallRender>(clip);
    });
    addChild(list_ball);
    cancelScale9Button = L::button9("ui_hong02_01_anniu", 75, 350, 150, 44, 20);
    cancelScale9Button->setName("cancelScale9Button");
    addChild(cancelScale9Button);
    registerField("title", title);
    registerField("list_ball", list_ball);
    registerField("cancelScale9Button", cancelScale9Button);
}

}  // namespace game::view::viewBase
