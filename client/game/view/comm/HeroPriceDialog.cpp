/*
 * Shows a hero after an advance in one of two layouts, chosen by the tab selected in the hero
 * hall. open reads that tab from the hall dialog and passes it with the hero to
 * showHeroInfomation, which fills the widgets.
 */
#include "client/game/view/comm/HeroPriceDialog.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/heroHall/HeroDialog.h"
#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::comm {

using L = viewBase::WidgetLayout;

HeroPriceDialog::HeroPriceDialog() = default;

void HeroPriceDialog::init() {
    setName("HeroPriceDialog");
    enableTween = false;
    clickBackroundClose(0.1f);
    text_Title->setText(getLangue("advanced_Success"));
}

void HeroPriceDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                           const std::any& parameter, const Callback& okFunction,
                           const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    const auto* hero = std::any_cast<std::shared_ptr<game::data::HeroData>>(&parameter);
    auto hall = com::dialog::DialogMgr::instance()->getDlg<heroHall::HeroDialog>();
    // Without an open hall the tab counts as 0, the layout with stats only. A missing hero leaves
    // the widgets as they were.
    if (hero && *hero) showHeroInfomation(**hero, hall ? hall->currentSelect() : 0);
    setToCenter();
}

void HeroPriceDialog::showHeroInfomation(const game::data::HeroData& hero, int tab) {
    if (tab == 0) {
        view_evo->setVisible(false);
        stats->show(hero, std::nullopt);
        return;
    }
    view_evo->setVisible(true);
    icon->setTexture(L::texture(common::Res::getHeroIconTextures(hero.show)));
    icon1->setTexture(L::texture(common::Res::getHeroIconTextures(hero.show)));
    // The next quality's picture is requested only while the hero can still rise: quality 2 shows
    // 2 beside 3. Otherwise both quality pictures keep their textures.
    if (hero.isUpQuality()) {
        quality->setTexture(L::texture(common::Res::getQualityHeroTextures(hero.quality)));
        quality1->setTexture(L::texture(common::Res::getQualityHeroTextures(hero.quality + 1)));
    }
    // Unlike on tab 0, the rows also get the values of the next step, worked out from the hero's
    // raised quality.
    stats->show(hero, hero.getNextPurgePropertys(hero.getUpQuality()));
}

}  // namespace game::view::comm
