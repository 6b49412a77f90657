/*
 * Shows a hero beside its next star and sends the star-up request. updata keeps the hero and
 * redraws icons, star rows, price and stats from it, so init must have built the icons and rows
 * first. Both buttons share one handler, which works on the kept hero and either opens the item
 * details or, when souls and money suffice, sends the message.
 */
#include "client/game/view/heroHall/view/HeroRisingStarView.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/StarData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/heroHall/render/StarBarRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"

namespace game::view::heroHall::view {

using L = viewBase::WidgetLayout;

// Rows are keyed by star: a hero at foster 2 that can still rise reads row 3, one that cannot
// reads row 5. The result can be null, which onUpStarHandler checks.
std::shared_ptr<game::data::StarData> HeroRisingStarView::nextCost(const game::data::HeroData& hero) {
    return game::data::StarData::hash.getValue(hero.isUpStar() ? hero.foster + 1 : 5);
}

float HeroRisingStarView::barFill(std::int32_t owned, std::int32_t need) {
    // Keeps a need of zero out of the division below. Otherwise 5 of 20 souls fill a quarter of
    // BAR_W, and 30 of 20 stop at the full width.
    if (need <= 0) return owned > 0 ? BAR_W : 0;
    return BAR_W * std::min(1.0f, static_cast<float>(owned) / static_cast<float>(need));
}

HeroRisingStarView::HeroRisingStarView() {
    setName("HeroRisingStarView");
}

void HeroRisingStarView::init() {
    const auto labels = com::langue::Langue::getLans("heroLableName");
    // The caption is the fourth entry of the label list; a shorter list gives an empty caption
    // instead of a read past its end.
    sxBtn_Scale9Button->setText(labels.size() > 3 ? labels[3] : "");
    addbtn_Scale9Button->setText(getLangue("get"));
    text_coin->setText(getLangue("useup") + getLangue("buyMoney"));
    curr_ = render::HeroIconRender::standalone(190, 110);
    next_ = render::HeroIconRender::standalone(350, 110);
    addChild(curr_);
    addChild(next_);
    starNow = std::make_shared<render::StarBarRender>();
    starNext = std::make_shared<render::StarBarRender>();
    addChild(starNow);
    addChild(starNext);
}

void HeroRisingStarView::addListenerHandler() {
    addViewListener(sxBtn_Scale9Button, engine::Event::TRIGGERED,
                    delegate(&HeroRisingStarView::onUpStarHandler));
    addViewListener(addbtn_Scale9Button, engine::Event::TRIGGERED,
                    delegate(&HeroRisingStarView::onUpStarHandler));
}

void HeroRisingStarView::updata(const std::shared_ptr<game::data::HeroData>& hero) {
    if (!hero) return;
    hero_ = hero;
    starNow->updataStar(hero->foster, 0.9f);
    starNext->updataStar(hero->isUpStar() ? hero->foster + 1 : 5, 0.9f);
    for (auto [row, cell] : {std::pair{starNow, curr_}, std::pair{starNext, next_}}) {
        // Centres the star row on a width of 98 and drops the fraction: a row 61 wide is shifted
        // by 18, not 18.5.
        row->setX(cell->x() + static_cast<float>(static_cast<int>((98 - row->width()) / 2)));
        row->setY(cell->y() + 104);
    }
    // The seat is cleared on a clone, so the hero kept in hero_ retains its own. Both icons share
    // this one clone.
    auto copy = hero->cloneAs<game::data::HeroData>();
    copy->seat = 0;
    curr_->setHero(copy);
    next_->setHero(copy);
    // Looks up the next star directly rather than through nextCost, whose fallback to row 5 would
    // hide that no further star exists.
    if (auto row = game::data::StarData::hash.getValue(hero->foster + 1)) {
        const auto owned = game::data::WidgetData::pileByType(hero->type);
        text_coin->setText(getLangue("useup") + getLangue("buyMoney"));
        text_coinValue->setText(std::to_string(row->money));
        txt_percent->setText(std::to_string(owned) + "/" + std::to_string(row->materialNum));
        bar->setClipRect(engine::Rectangle{0, 0, barFill(owned, row->materialNum), BAR_H});
    } else {
        text_coin->setText(getLangue("Star_of_full"));
        text_coinValue->setText("");
        txt_percent->setText(getLangue("hero_Top_star"));
        bar->setClipRect(engine::Rectangle{0, 0, 0, BAR_H});
    }
    stats->show(
        *hero, hero->isUpStar() ? std::optional(hero->getNextStarPropertys(hero->foster + 1)) : std::nullopt);
}

void HeroRisingStarView::onUpStarHandler(engine::Event& e) {
    if (!hero_) return;
    auto row = nextCost(*hero_);
    const auto owned = game::data::WidgetData::pileByType(hero_->type);
    const bool getButton = e.currentTarget() == addbtn_Scale9Button.get();
    // The tests run in this order so that a null row is never read. A press on the get button goes
    // to the item details even when the souls suffice.
    if (getButton || !row || owned < row->materialNum) {
        com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
        widget::EquipInfoDlg::lookAt(game::data::Goods::goods.getValue(hero_->type));
        return;
    }
    auto gm = managers::GameMgr::instance();
    if (row->payType == 1 && gm->coin < row->money) {
        addTips("notEnoughCoin");
        return;
    }
    if (row->payType == 2 && gm->diamond < row->money) {
        addTips("diamendNotEnough");
        return;
    }
    net::message::EquipMessage::sendStarMessage(hero_);
}

void HeroRisingStarView::dispose() {
    // The null test lets dispose run even if init never created the icons.
    for (auto* r : {&curr_, &next_})
        if (*r) {
            (*r)->removeFromParent(true);
            r->reset();
        }
    View::dispose();
}

}  // namespace game::view::heroHall::view
