/*
 * Draws one item in a cell and runs its diamond purchase. setData fills the texts, icon and offer
 * from the item and the shop data, then ends with drawForHero, which colours the cell by
 * GoodsEquipOrForgeDlg::curr_hero. That hero is shared state outside the item, so a change of hero
 * shows once setData runs again. setSelected announces the item, and the buy button leads through
 * onBuy to a confirmation whose callback sends the request.
 */
#include "client/game/view/widget/GoodsGuideListRender.h"

#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/ShopData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/GoodsEquipOrForgeDlg.h"
#include "client/game/view/widget/GoodsGuideInfoView.h"
#include "engine/text/TextMarkup.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

namespace {
// A price as the shop row gives it: 20 as "20", 2.5 as "2.5".
std::string wholeOrDecimal(double v) {
    // Infinity and NaN have to leave here, since casting them to an integer below is undefined.
    if (!std::isfinite(v)) return "0";
    if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and loses its trailing
    // zeros.
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}
}  // namespace

GoodsGuideListRender::GoodsGuideListRender() = default;

void GoodsGuideListRender::setData(const std::shared_ptr<game::data::Goods>& item) {
    if (!item) return;
    data_ = item;
    auto offer = game::data::ShopData::getShopDataByGoodsId(item->type);
    // onBuy applies the same three conditions again, so a change to the rule belongs in both
    // places.
    const bool diamonds = offer && offer->buyType == 2 && !item->isPack;
    btnbuy_Scale9Button->setVisible(diamonds);
    diaIcon->setVisible(diamonds);
    if (diamonds)
        btnbuy_Scale9Button->setText(
            std::isfinite(offer->cost) ? std::to_string(static_cast<long long>(offer->cost)) : "0");
    txt_name->setText(item->name);
    const auto sorts = com::langue::Langue::getLans("sort");
    const auto sort = static_cast<std::size_t>(item->sort);
    // Sort 0 has no label, and a sort beyond the language table gives an empty text instead of
    // reading past its end.
    txt_sort->setText(item->sort != 0 && sort < sorts.size() ? sorts[sort] : "");
    txt_level->setText(item->limitLevel > 0
                           ? std::to_string(item->limitLevel) + com::langue::Langue::getLangue("level")
                           : "");
    // Equipment of level 3 shows "+3"; level 0 and other tabs show nothing.
    txt_strengthen->setText(item->tab == 5 && item->level > 0 ? "+" + std::to_string(item->level) : "");
    const bool soul = item->type > 30000 && item->type < 40000;
    auto hero = soul ? game::data::HeroData::hero.getValue(item->type) : nullptr;
    ico_equip->setTexture(L::texture(hero ? common::Res::getHeroIconTextures(hero->show) : item->picture));
    ico_equip->setVisible(true);
    hun->setVisible(soul);
    ico_quality->setTexture(L::texture(common::Res::getQualityToolTextures(item->quality)));
    drawForHero();
}

void GoodsGuideListRender::drawForHero() {
    const auto& hero = GoodsEquipOrForgeDlg::curr_hero;
    // Without a hero the colour and filter are reset, not left alone, because a reused cell may
    // still carry those of an earlier hero.
    if (!hero || !data_) {
        txt_level->setColor(0xFFFFFF);
        setFilter(std::nullopt);
        return;
    }
    // A level equal to the limit is green. An item without a limit (0) has an empty level text, so
    // its colour does not show.
    txt_level->setColor(hero->level >= data_->limitLevel ? 0x00FF00 : 0xFF0000);
    // Grey: a title the hero neither wears nor can put on, which the item panel offers to forge.
    const bool grey = isDrak && GoodsGuideInfoView::titleSeatKey(data_->type, *hero) == "forge";
    setFilter(grey ? std::optional<engine::ColorMatrix>(engine::ColorMatrix::greyscale()) : std::nullopt);
}

void GoodsGuideListRender::setSelected(bool selected) {
    selected_ = selected;
    tag_selected->setVisible(selected && bg->visible());
    // The event depends on the item alone: it fires even when a hidden background suppresses the
    // glow, and again on each repeated selection.
    if (selected && data_) dispatch(com::view::EventType::SELECTED_TITLE_GOODS_GUIDE, data_);
}

void GoodsGuideListRender::addListenerHandler() {
    addViewListener(btnbuy_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { onBuy(); }));
}

void GoodsGuideListRender::onBuy() {
    if (!data_ || data_->isPack) return;
    auto offer = game::data::ShopData::getShopDataByGoodsId(data_->type);
    if (!offer || offer->buyType != 2) return;
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    using game::dialog::ResignDlg;
    std::string text = ResignDlg::fillIn(getLangue("buyshopequip"), wholeOrDecimal(offer->cost));
    // The name is escaped because the text is read as markup, where a character of the name could
    // otherwise start a tag.
    if (auto p = text.find("{1}"); p != std::string::npos)
        text.replace(p, 3, engine::escapeMarkup(data_->name));
    // The callback captures a copy of the id, so it needs neither this cell, which may show
    // another item by then, nor the offer.
    const std::int32_t id = offer->id;
    auto ask = ResignDlg::ask(text, [id] { net::message::GoodsMessage::onSendBuyItem(id); });
    if (ask) {
        ask->ok_Scale9Button->setText(getLangue("buy"));
        ask->close_Scale9Button->setText(getLangue("getup"));
    }
}

}  // namespace game::view::widget
