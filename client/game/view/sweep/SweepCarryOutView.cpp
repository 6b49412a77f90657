#include "client/game/view/sweep/SweepCarryOutView.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/vo/sweepResultVOS.h"
#include "client/game/view/sweep/SweepCarryOutItemRender.h"
#include "client/game/view/sweep/SweepResultItemRender.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/ListCollection.h"

namespace game::view::sweep {

using viewBase::LayoutKit;

namespace {

std::string withRun(const std::string& text, int nth) {
    std::string out = text;
    if (auto p = out.find('*'); p != std::string::npos) out.replace(p, 1, std::to_string(nth));
    return out;
}

engine::Ptr<engine::List> itemList(float x, float y, engine::List::RendererFactory factory) {
    auto list = std::make_shared<engine::List>();
    list->setPosition(x, y);
    list->setSize(SweepCarryOutView::LIST_W, SweepCarryOutView::LIST_H);
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.horizontalGap = 2;
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paging = engine::Paging::Horizontal;
    list->setLayout(layout);
    list->setPaging(engine::Paging::Horizontal);
    list->setSelectable(false);
    list->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::On);
    list->setItemSize(viewBase::SweepItemRenderBase::SIZE, viewBase::SweepItemRenderBase::SIZE);
    list->setItemRendererFactory(std::move(factory));
    return list;
}

// Copies of the item rows, in order; a type the item table does not hold gets no tile.
engine::Ptr<engine::ListCollection> items(const com::net::wire::list<com::net::wire::i32>& types) {
    std::vector<std::any> out;
    for (const auto type : types)
        if (auto row = data::Goods::goods.getValue(type)) out.emplace_back(row->cloneAs<data::Goods>());
    return std::make_shared<engine::ListCollection>(std::move(out));
}

}  // namespace

SweepCarryOutView::SweepCarryOutView() {
    setSize(WIDTH, HEIGHT);
    addChild(LayoutKit::scale9("ui_zhuangshixianquan01_jiemian", 0, 0, WIDTH, 207));
    addChild(LayoutKit::scale9("ui_zhuangshixianquan01_jiemian", 0, 260, WIDTH, 158));
    text_round = LayoutKit::text((WIDTH - 324) / 2, 10, 324, 32, 24, 0xffffff);
    addChild(LayoutKit::image("ui_jinbi01_tubiao", 200, 52));
    text_chip = LayoutKit::text(230, 48, 100, 32, 24, 0xffffff);
    list_results = itemList(6, 94, [] { return std::make_shared<SweepResultItemRender>(); });
    addChild(LayoutKit::image("saodangwanbi", (WIDTH - 300) / 2, 212));
    text_reward = LayoutKit::text((WIDTH - 324) / 2, 268, 324, 32, 24, 0xffffff);
    list_carry = itemList(6, 306, [] { return std::make_shared<SweepCarryOutItemRender>(); });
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

void SweepCarryOutView::onDataChanged() {
    const auto* run = std::any_cast<std::shared_ptr<net::data::vo::sweepResultVOS>>(&data());
    if (!run || !*run) return;
    setName("run_" + std::to_string((*run)->nth));
    text_chip->setText(std::to_string(gold ? *gold : 0));
    const auto parts = com::langue::Langue::getLans("the_war_raids");
    text_round->setText(withRun(!parts.empty() ? parts[0] : std::string(), (*run)->nth));
    text_reward->setText(withRun(parts.size() > 1 ? parts[1] : std::string(), (*run)->nth));
    list_results->setDataProvider(items((*run)->sweepResult));
    list_results->setHorizontalScrollPosition(0);
    list_carry->setDataProvider(items((*run)->sweepResultExtra));
    list_carry->setHorizontalScrollPosition(0);
}

void SweepCarryOutView::dispose() {
    list_results->dispose();
    list_carry->dispose();
    ListItemRenderer::dispose();
}

}  // namespace game::view::sweep
