/*
 * Lays out one run of the sweep results as two stacked panels with a plate between them. Both item
 * lists come from one helper and so page and scroll alike. The constructor adds the panels and
 * icons at once, and adds the named texts and lists afterwards in a loop, which puts them on top.
 */
#include "client/game/view/viewBase/SweepCarryOutViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/SweepItemRenderBase.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

namespace {

// A list of item tiles paged sideways; its tiles come from the run view.
engine::Ptr<engine::List> itemList(float x, float y) {
    auto list = std::make_shared<engine::List>();
    list->setPosition(x, y);
    list->setSize(SweepCarryOutViewBase::LIST_W, SweepCarryOutViewBase::LIST_H);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.horizontalGap = 2;
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    // The layout and the list hold separate paging settings, so both are set to horizontal; change
    // them together.
    layout.paging = engine::Paging::Horizontal;
    list->setLayout(layout);
    list->setPaging(engine::Paging::Horizontal);
    list->setSelectable(false);
    list->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::On);
    // With 98-wide tiles and a gap of 2, five tiles take 5 * 98 + 4 * 2 = 498 of the 500
    // available, and the height of 104 has room for one row. A sixth tile therefore goes to the
    // next page.
    list->setItemSize(SweepItemRenderBase::SIZE, SweepItemRenderBase::SIZE);
    return list;
}

}  // namespace

SweepCarryOutViewBase::SweepCarryOutViewBase() {
    setSize(WIDTH, HEIGHT);
    addChild(LayoutKit::scale9("ui_zhuangshixianquan01_jiemian", 0, 0, WIDTH, 207));
    // The lower panel ends at 260 + 158 = 418, which is the renderer's HEIGHT; changing one means
    // changing the other. The list at y 306 ends at 410, inside it.
    addChild(LayoutKit::scale9("ui_zhuangshixianquan01_jiemian", 0, 260, WIDTH, 158));
    text_round = LayoutKit::text((WIDTH - 324) / 2, 10, 324, 32, 24, 0xffffff);
    addChild(LayoutKit::image("ui_jinbi01_tubiao", 200, 52));
    text_chip = LayoutKit::text(230, 48, 100, 32, 24, 0xffffff);
    list_results = itemList(6, 94);
    addChild(LayoutKit::image("saodangwanbi", (WIDTH - 300) / 2, 212));
    text_reward = LayoutKit::text((WIDTH - 324) / 2, 268, 324, 32, 24, 0xffffff);
    list_carry = itemList(6, 306);
    // Naming and adding share one table, so a new field needs a single entry here to get both.
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"text_round", text_round},
             {"text_chip", text_chip},
             {"list_results", list_results},
             {"text_reward", text_reward},
             {"list_carry", list_carry}}) {
        o->setName(name);
        addChild(o);
    }
}

}  // namespace game::view::viewBase
