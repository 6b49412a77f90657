/*
 * Shows one hero of the defence editor's list and leaves taps and drags to the touch helper. The
 * helper asks for index, hero and owning list through callbacks when an event needs them, so its
 * reports follow the entry the tile holds at that moment.
 */
#include "client/game/view/arena/EmbattleHeroItem.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/ui/List.h"

namespace game::view::arena {

using viewBase::LayoutKit;

EmbattleHeroItem::EmbattleHeroItem()
    : touch_(
          bg,
          [this] {
              return EmbattleNotice::End{1, static_cast<int>(index()), hero()};
          },
          [this] { return owner(); }) {
    // Portrait, frame and tick go into the button, the object whose events the touch helper
    // listens to.
    for (const auto& o : {hero_icon, heroQuality, gou}) bg->contents()->addChild(o);
}

EmbattleHeroItem::~EmbattleHeroItem() = default;

std::shared_ptr<data::HeroData> EmbattleHeroItem::hero() const {
    const auto* entry = std::any_cast<Entry>(&data());
    return entry ? entry->hero : nullptr;
}

void EmbattleHeroItem::onDataChanged() {
    setName("hero_" + std::to_string(index()));
    const auto* entry = std::any_cast<Entry>(&data());
    // The conditional yields a temporary shared pointer, whose life the const reference extends to
    // the end of the method.
    const auto& h = entry ? entry->hero : nullptr;
    hero_icon->setTexture(LayoutKit::texture(h ? common::Res::getHeroIconTextures(h->show)
                                               : "ui_gongyong_100yingxiongkuang_kong"));
    heroQuality->setTexture(
        LayoutKit::texture(h ? common::Res::getQualityHeroTextures(h->quality) : "ui_touxiangkuang_01"));
    gou->setVisible(h && entry->seated);
    // A padding entry shows the empty pictures and takes no touches.
    bg->setTouchable(h != nullptr);
}

}  // namespace game::view::arena
