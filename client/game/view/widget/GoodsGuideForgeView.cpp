#include "client/game/view/widget/GoodsGuideForgeView.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

namespace {
constexpr float kMaterialsY = 200, kMaterialsTopY = 30;
}

GoodsGuideForgeView::GoodsGuideForgeView() : Clickable(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    grid = com::view::Clickable::create<GoodsGuideGrid>();
    grid->setPosition(155, 40);
    grid->setTouchable(false);
    addChild(grid);
    for (std::size_t k = 0; k < list_equip.size(); ++k) {
        list_equip[k] = com::view::Clickable::create<GoodsGuideGrid>();
        list_equip[k]->setPosition(22 + 106 * static_cast<float>(k), kMaterialsY);
        addChild(list_equip[k]);
        registerField("material" + std::to_string(k), list_equip[k]);
    }
    view_drop = std::make_shared<engine::Sprite>();
    view_drop->setPosition(19, 170);
    tag = L::image("ui_anniuzhixiangjiantou01_anniu", 0, 0);
    view_drop->addChild(tag);
    view_drop->addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 0, 20, 370, 4));
    view_drop->setVisible(false);
    view_drop->setClipRect(engine::Rectangle{0, 0, 370, 390});
    addChild(view_drop);
    btnok_Scale9Button = L::button9("ui_lv03_01_anniu", 134, 470, 140, 56, 22);
    btnok_Scale9Button->setText(Langue::getLangue("forge"));
    addChild(btnok_Scale9Button);
    registerField("grid", grid);
    registerField("view_drop", view_drop);
    registerField("btnok_Scale9Button", btnok_Scale9Button);
}

void GoodsGuideForgeView::setData(const std::shared_ptr<game::data::Goods>& item) {
    curr_forgeData = item ? game::data::ForgeData::hash.getValue(item->type) : nullptr;
    if (item) {
        grid->txt_name->setText(item->name);
        grid->txt_name->setColor(0xFFFF00);
        const bool gem = item->tab == 2 && item->sort == 4;
        grid->txt_level->setText(gem ? std::to_string(item->level) + Langue::getLangue("level") : "");
        grid->showIcon(*item);
    }
    view_drop->setVisible(false);
    btnok_Scale9Button->setVisible(true);
    grid->setVisible(true);
    for (auto& cell : list_equip) cell->setY(kMaterialsY);
    redraw();
}

void GoodsGuideForgeView::redraw() {
    if (curr_forgeData) curr_forgeData->isCanForge();  // stores the owned counts
    const auto* materials = curr_forgeData ? &curr_forgeData->getForgeList() : nullptr;
    for (std::size_t k = 0; k < list_equip.size(); ++k) {
        const bool used = materials && k < materials->size();
        list_equip[k]->setVisible(used);
        if (used) list_equip[k]->setData((*materials)[k]);
    }
}

std::string GoodsGuideForgeView::getTipMsg() {
    if (!curr_forgeData) return Langue::getLangue("SELECTED_FORAGE_PROP");
    auto gm = game::managers::GameMgr::instance();
    if (curr_forgeData->moneyTyep == 1 && gm->coin < curr_forgeData->price)
        return Langue::getLangue("notEnoughCoin");
    if (curr_forgeData->moneyTyep == 2 && gm->diamond < curr_forgeData->price)
        return Langue::getLangue("diamendNotEnough");
    if (!curr_forgeData->isCanForge()) return Langue::getLangue("NOT_ENOUGH");
    return "";
}

void GoodsGuideForgeView::forge() {
    if (const auto tip = getTipMsg(); !tip.empty()) {
        com::utils::RollTips::add(tip);
        return;
    }
    net::message::EquipMessage::sendForgeGoods(curr_forgeData->id);
}

void GoodsGuideForgeView::chooseMaterial(std::size_t k) {
    if (k >= list_equip.size() || !list_equip[k]->data()) return;
    const auto& cell = list_equip[k];
    for (const auto& r : dropRows_) {
        view_drop->removeChild(r);
        r->dispose();
    }
    dropRows_.clear();
    // Three rows fit the box at nine tenths of their size; more are clipped.
    float y = 34;
    for (const auto& place : cell->data()->getDropLocationList()) {
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        row->setData(place);
        row->setScaleX(0.9f);
        row->setScaleY(0.9f);
        row->setPosition(27, y);
        y += 118;
        view_drop->addChild(row);
        registerField("droprow" + std::to_string(dropRows_.size()), row);
        dropRows_.push_back(row);
    }
    if (btnok_Scale9Button->visible()) {
        // The first choice: the materials move up into the product's place, the drop box below them.
        btnok_Scale9Button->setVisible(false);
        grid->setVisible(false);
        for (auto& c : list_equip) c->setY(kMaterialsTopY);
    }
    tag->setPosition(cell->x() + 49 - 19 - tag->width() / 2, 0);
    view_drop->setVisible(true);
}

void GoodsGuideForgeView::addListenerHandler() {
    addViewListener(btnok_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { forge(); }));
    for (std::size_t k = 0; k < list_equip.size(); ++k)
        addViewListener(list_equip[k]->but_bg, engine::Event::TRIGGERED,
                        Listener::of([this, k](engine::Event&) { chooseMaterial(k); }));
    addContextListener(com::view::EventType::NOTIFY_FORGE_EQUIP,
                       Listener::of([this](engine::Event&) { redraw(); }));
    addServerListener(13012, Listener::of([this](engine::Event&) { redraw(); }));
}

}  // namespace game::view::widget
