/*
 * Builds the win dialog's own content on top of what ResultView sets up: a dimmed band, dividing
 * lines, a reward amount with its icon, a row of heroes and a scrolling row of loot. The work is
 * done in init() rather than a constructor, so the controls exist only after it has run. Both
 * lists get their layout, tile size and renderer factory here, but no data.
 */
#include "client/game/view/viewBase/WinViewBase.h"

#include "client/game/view/gameover/WinGoodsIcoRender.h"
#include "client/game/view/gameover/WinHeroIcoRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListCollection.h"

namespace game::view::viewBase {

namespace {
// Measured on the dialog, after scaling, whereas the hero sizes below are divided by nothing and
// shrink with their list.
constexpr float kGoodsWidth = 467;                        // the loot's view on the dialog
constexpr float kHeroesWidth = 600, kHeroesHeight = 170;  // the hero rows' view, before the scale
}  // namespace

void WinViewBase::init() {
    // Runs first, so that whatever the base adds lies beneath this content.
    ResultView::init();
    auto band = WidgetLayout::scale9("ui_zhuangshixianquan04_jiemian", 60, 146, 600, 134);
    band->setAlpha(0.5f);
    addChild(band);
    ui_zhuangshixianquan02_jiemian270100 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 19, 112, 682, 2);
    ui_zhuangshixianquan02_jiemian270339 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 19, 282, 682, 2);
    ui_zhuangshixianquan02_jiemian270463 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 19, 384, 682, 2);
    for (const auto& line : {ui_zhuangshixianquan02_jiemian270100, ui_zhuangshixianquan02_jiemian270339,
                             ui_zhuangshixianquan02_jiemian270463})
        addChild(line);
    coin_icon = WidgetLayout::image("ui_jinbi01_tubiao", 300, 124);
    goods_icon = WidgetLayout::image("ui_rongyuzhi_01_tubiao", 300, 124);
    // The two icons share one spot and both start hidden, so the code that fills in the amount
    // must show the one that applies.
    coin_icon->setVisible(false);
    goods_icon->setVisible(false);
    txt_gold = WidgetLayout::text(330, 116, 160, 40, 28, 0xFFFFFF, engine::HAlign::Center);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{coin_icon, goods_icon, txt_gold})
        addChild(c);
    list_hero = std::make_shared<engine::List>();
    list_hero->setPosition(80, 150);
    // The scale applies to the list's size too: 600 by 170 becomes 480 by 136 on the dialog,
    // spanning 150 to 286.
    list_hero->setScale(0.8f);
    list_hero->setSize(kHeroesWidth, kHeroesHeight);
    list_hero->setName("list_hero");
    engine::ListLayout heroes;
    heroes.type = engine::LayoutType::TiledRows;
    // With this padding a tile of 158 needs 168 of the 170 available, so there is room for one
    // row.
    heroes.paddingTop = 10;
    // The tiles are taller than wide, and square ones would not match the item size given below.
    heroes.useSquareTiles = false;
    heroes.horizontalAlign = engine::HorizontalAlign::Left;
    heroes.verticalAlign = engine::VerticalAlign::Top;
    list_hero->setLayout(heroes);
    list_hero->setSelectable(false);
    // Scrolling is off in both directions, so heroes that do not fit the view cannot be reached.
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setItemSize(gameover::WinHeroIcoRender::kWidth, gameover::WinHeroIcoRender::kHeight);
    // The factory returns a new renderer on each call, so no two tiles share one.
    list_hero->setItemRendererFactory([] { return std::make_shared<gameover::WinHeroIcoRender>(); });
    list_goods = std::make_shared<engine::List>();
    list_goods->setPosition(126, 290);
    list_goods->setScale(0.7f);
    // Dividing by the scale cancels it: 467 / 0.7 is about 667, which shows as 467 again. The
    // height is not compensated, so 130 shows as 91 and the list ends at 381, just above the line
    // at 384.
    list_goods->setSize(kGoodsWidth / 0.7f, gameover::WinGoodsIcoRender::kHeight);
    list_goods->setName("list_goods");
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledColumns;
    layout.horizontalGap = 5;
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_goods->setLayout(layout);
    list_goods->setSelectable(false);
    list_goods->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    // Loot may run past the view: four tiles with gaps take 4 * 134 + 3 * 5 = 551 of about 667,
    // but five take 690, so the fifth needs scrolling.
    list_goods->setHorizontalScrollPolicy(engine::ScrollPolicy::On);
    list_goods->setItemSize(gameover::WinGoodsIcoRender::kWidth, gameover::WinGoodsIcoRender::kHeight);
    list_goods->setItemRendererFactory([] { return std::make_shared<gameover::WinGoodsIcoRender>(); });
    addChild(list_hero);
    addChild(list_goods);
}

}  // namespace game::view::viewBase
