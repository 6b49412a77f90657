/*
 * Shows one recipe with its product, materials and forge button, and after a material is chosen,
 * the places where that material drops. setData() puts the panel in its first state,
 * chooseMaterial() turns it into the drop view, and the next setData() turns it back. forge()
 * checks the recipe locally before sending the request; the answer arrives as an SForge message in
 * onForgeReply(), which plays the effect and refreshes the counts.
 */
#include "client/game/view/widget/GoodsGuideForgeView.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/com/net/DataBase.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/comm/ObtainHeroAnimation.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/GoodsDropList.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/Juggler.h"
#include "engine/ui/ListCollection.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

GoodsGuideForgeView::GoodsGuideForgeView() = default;

void GoodsGuideForgeView::setData(const std::shared_ptr<game::data::Goods>& item) {
    // Stays null for a null item or one without a recipe; the material list is then empty and
    // forge() answers with a tip.
    curr_forgeData = item ? game::data::ForgeData::hash.getValue(item->type) : nullptr;
    if (item) {
        grid->txt_name->setText(item->name);
        grid->txt_name->setColor(0xFFFF00);
        // Only items of tab 2 and sort 4 show a level, such as 3 followed by the "level" text; for
        // others the field is cleared, since the grid is reused.
        const bool gem = item->tab == 2 && item->sort == 4;
        grid->txt_level->setText(gem ? std::to_string(item->level) + Langue::getLangue("level") : "");
        GoodsGuideGrid::showIcon(*grid, *item);
    }
    // A slide still running would go on writing y over the positions set below.
    stopSlide();
    view_drop->setVisible(false);
    view_drop->setY(kDropY);
    btnok_Scale9Button->setVisible(true);
    grid->setVisible(true);
    list_equip->setY(kMaterialsY);
    if (curr_forgeData) curr_forgeData->isCanForge();  // stores the owned counts
    // A new collection also clears the selection, so the first material chosen is news again.
    list_equip->setDataProvider(engine::ListCollection::of(
        curr_forgeData ? curr_forgeData->getForgeList() : std::vector<std::shared_ptr<game::data::Goods>>{}));
}

void GoodsGuideForgeView::redraw() {
    if (!curr_forgeData) return;
    // Called for its side effect: it stores fresh owned counts, which must happen before the cells
    // are redrawn.
    curr_forgeData->isCanForge();
    const auto& data = list_equip->dataProvider();
    // Updating item by item keeps the collection, and with it the selection that a new data
    // provider would clear.
    for (std::size_t k = 0; data && k < data->size(); ++k) list_equip->updateItem(k);
}

engine::Ptr<GoodsGuideGrid> GoodsGuideForgeView::materialCell(std::size_t k) {
    return std::dynamic_pointer_cast<GoodsGuideGrid>(list_equip->rendererAt(k));
}

// Returns the first obstacle found, in the order recipe, money, materials; an empty text means the
// forge may go ahead. With moneyTyep 1 and a price of 500, 499 coins are refused and 500 pass. A
// moneyTyep other than 1 or 2 skips the price check.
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
    // getTipMsg() has a tip for a null recipe, so curr_forgeData is set by the time this line
    // runs.
    net::message::EquipMessage::sendForgeGoods(curr_forgeData->id);
}

void GoodsGuideForgeView::onMaterialSelected(engine::Event& event) {
    const auto* cell = event.dataAs<std::shared_ptr<GoodsGuideGrid>>();
    // Every recipe panel on the stage hears the event: only a cell of this one counts.
    if (cell && *cell && (*cell)->owner() == list_equip.get()) chooseMaterial(**cell);
}

void GoodsGuideForgeView::chooseMaterial(GoodsGuideGrid& cell) {
    if (!cell.material()) return;
    // The rows of the last choice go back in, so that fill() can remove them before adding the new
    // ones.
    dropRows_ = GoodsDropList::fill(list_drop, dropRows_, cell.material().get(), kDropPitch);
    for (std::size_t n = 0; n < dropRows_.size(); ++n)
        registerField("droprow" + std::to_string(n), dropRows_[n]);
    // Measured in view_drop's coordinates to centre the tag on the chosen cell: a face at x 100,
    // 80 wide, and a tag 20 wide give 100 + 40 - 10 = 130. Only x is used, so the vertical slide
    // does not disturb it.
    const auto face = cell.but_bg->getBounds(view_drop.get());
    tag->setX(face.x + face.width / 2 - tag->width() / 2);
    tag->setY(0);
    // The button's visibility doubles as the state: visible means no material has been chosen
    // since setData(). Later choices skip the slide and just change the rows and the tag.
    if (btnok_Scale9Button->visible()) {
        // The first choice: the materials slide up into the product's place, the drop box in from below.
        btnok_Scale9Button->setVisible(false);
        grid->setVisible(false);
        if (com::view::ViewRuntime::hasJuggler()) {
            auto& juggler = com::view::ViewRuntime::juggler();
            juggler.tween(list_equip, kSlideSeconds, {.properties = {{"y", kMaterialsTopY}}});
            view_drop->setY(kDropHiddenY);
            juggler.tween(view_drop, kSlideSeconds, {.properties = {{"y", kDropY}}});
        } else {
            // Without a juggler the list jumps to its end position; view_drop already stands at
            // kDropY from setData().
            list_equip->setY(kMaterialsTopY);
        }
    }
    view_drop->setVisible(true);
}

void GoodsGuideForgeView::stopSlide() {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    auto& juggler = com::view::ViewRuntime::juggler();
    juggler.removeTweens(list_equip.get());
    juggler.removeTweens(view_drop.get());
}

void GoodsGuideForgeView::onForgeReply(engine::Event& event) {
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    const auto reply = base ? std::dynamic_pointer_cast<net::data::s::SForge>(*base) : nullptr;
    if (!reply) return;
    // While the smithy shows, its own controller answers the reply, so the panel steps in only
    // when it does not, and only if setAnswersForge() asked for it.
    if (answersForge_ && !net::message::EquipMessage::smithyShows())
        net::message::EquipMessage::answerForge(*reply);
    // One reply can carry several ids. The effect plays just for those that isForged() confirms,
    // but the counts are refreshed for each id.
    for (std::size_t i = 0; i < reply->ids.size(); ++i) {
        if (net::message::EquipMessage::isForged(*reply, i)) playForged(reply->ids[i]->id);
        redraw();
    }
}

// The forge effect over the product; when it ends, a forged hero is revealed.
void GoodsGuideForgeView::playForged(int type) {
    // The callback needs the clip before createSecneEffect() has returned it, so it gets a holder
    // that is filled afterwards. The holder is weak, so the callback does not keep its own clip
    // alive.
    auto me = std::make_shared<std::weak_ptr<spriter::SpriterClip>>();
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    auto done = [me, self, this, type] {
        // The panel may be gone before the effect ends; the lock is tested first because
        // isDisposed() already reads through this.
        if (!self.lock() || isDisposed()) return;
        if (auto c = me->lock()) std::erase(effects_, c);
        comm::ObtainHeroAnimation::add(type);
    };
    // Shifts the grid's corner by half a grid width, to put the effect over the middle of the
    // product.
    const auto at = [](float v) { return static_cast<int>(v + GoodsGuideGrid::kWidth / 2); };
    auto clip = spriter::AnimationCreator::instance()->createSecneEffect(
        kForgeEffect, at(grid->x()), at(grid->y()),
        std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), nullptr, done);
    if (clip->isDisposed()) {  // no art for the effect
        comm::ObtainHeroAnimation::add(type);
        return;
    }
    // The clip lies over the panel and must not swallow its taps.
    clip->setTouchable(false);
    *me = clip;
    // Kept so that dispose() can end effects that are still playing.
    effects_.push_back(clip);
}

void GoodsGuideForgeView::addListenerHandler() {
    addViewListener(btnok_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { forge(); }));
    addContextListener(com::view::EventType::SELECTED_GOODS_GUIDE,
                       delegate(&GoodsGuideForgeView::onMaterialSelected));
    addContextListener(com::view::EventType::NOTIFY_FORGE_EQUIP,
                       Listener::of([this](engine::Event&) { redraw(); }));
    addServerListener(net::data::s::SForge::CMD, Listener::of([this](engine::Event& e) { onForgeReply(e); }));
}

void GoodsGuideForgeView::dispose() {
    if (isDisposed()) return;
    // The juggler is shared and outlives this view, so its tweens on the two children are removed
    // before anything is disposed.
    stopSlide();
    for (const auto& c : effects_) c->dispose();
    effects_.clear();
    comm::ObtainHeroAnimation::remove();
    Clickable::dispose();
}

}  // namespace game::view::widget
