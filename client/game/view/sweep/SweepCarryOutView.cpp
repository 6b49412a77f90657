#include "client/game/view/sweep/SweepCarryOutView.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/vo/sweepResultVOS.h"
#include "client/game/view/sweep/SweepResultItemRender.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::sweep {

using viewBase::LayoutKit;

namespace {

std::string withRun(const std::string& text, int nth) {
    std::string out = text;
    if (auto p = out.find('*'); p != std::string::npos) out.replace(p, 1, std::to_string(nth));
    return out;
}

}  // namespace

SweepCarryOutView::SweepCarryOutView() {
    addChild(LayoutKit::scale9("ui_zhuangshixianquan01_jiemian", 0, 0, WIDTH, 207));
    addChild(LayoutKit::scale9("ui_zhuangshixianquan01_jiemian", 0, 260, WIDTH, 158));
    text_round = LayoutKit::text((WIDTH - 324) / 2, 10, 324, 32, 24, 0xffffff);
    addChild(LayoutKit::image("ui_jinbi01_tubiao", 200, 52));
    text_chip = LayoutKit::text(230, 48, 100, 32, 24, 0xffffff);
    list_results = std::make_shared<engine::Sprite>();
    list_results->setPosition(6, 94);
    list_results->setClipRect(engine::Rectangle{0, 0, LIST_W, 104});
    addChild(LayoutKit::image("saodangwanbi", (WIDTH - 300) / 2, 212));
    text_reward = LayoutKit::text((WIDTH - 324) / 2, 268, 324, 32, 24, 0xffffff);
    list_carry = std::make_shared<engine::Sprite>();
    list_carry->setPosition(6, 306);
    list_carry->setClipRect(engine::Rectangle{0, 0, LIST_W, 104});
    for (const auto& o : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             text_round, text_chip, list_results, text_reward, list_carry})
        addChild(o);
}

void SweepCarryOutView::fill(engine::Sprite& list, std::vector<engine::Ptr<SweepResultItemRender>>& tiles,
                             const com::net::wire::list<com::net::wire::i32>& types) {
    for (const auto& t : tiles) t->removeFromParent(true);
    tiles.clear();
    for (const auto type : types) {
        auto row = data::Goods::goods.getValue(type);
        // An item the table does not hold gets no tile.
        if (!row) continue;
        auto tile = std::make_shared<SweepResultItemRender>();
        tile->setItem(row->cloneAs<data::Goods>());
        tile->setX(static_cast<float>(tiles.size()) * (SweepResultItemRender::SIZE + 2));
        list.addChild(tile);
        tiles.push_back(tile);
    }
}

void SweepCarryOutView::setRun(const net::data::vo::sweepResultVOS& run, int gold) {
    text_chip->setText(std::to_string(gold));
    const auto parts = com::langue::Langue::getLans("the_war_raids");
    text_round->setText(withRun(!parts.empty() ? parts[0] : std::string(), run.nth));
    text_reward->setText(withRun(parts.size() > 1 ? parts[1] : std::string(), run.nth));
    fill(*list_results, results_, run.sweepResult);
    fill(*list_carry, carry_, run.sweepResultExtra);
}

}  // namespace game::view::sweep
