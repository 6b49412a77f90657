#include "client/game/view/comm/HeroPriceDialog.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/heroHall/HeroDialog.h"
#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::comm {

using L = viewBase::WidgetLayout;

HeroPriceDialog::HeroPriceDialog() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 420, 420));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 20, 170, 380, 2));
    view_evo = std::make_shared<engine::Sprite>();
    view_evo->setName("view_evo");
    view_evo->addChild(L::image("ui_mingzidi01", 60, 10, 300, 40));
    text_Title = L::text(60, 12, 300, 36, 26, 0xFFFF00, engine::HAlign::Center);
    text_Title->setName("text_Title");
    view_evo->addChild(text_Title);
    view_evo->addChild(L::image("ui_daojukuangdi", 70, 60, 98, 98));
    view_evo->addChild(L::image("ui_daojukuangdi", 252, 60, 98, 98));
    icon = L::image("photo_525", 72, 62, 94, 94);
    icon1 = L::image("photo_525", 254, 62, 94, 94);
    quality = L::image("ui_touxiangkuang_07", 69, 59, 100, 100);
    quality1 = L::image("ui_touxiangkuang_07", 251, 59, 100, 100);
    for (const auto& c : {icon, icon1, quality, quality1}) view_evo->addChild(c);
    view_evo->addChild(L::image("ui_zhishijiantou01_tubiao", 186, 90));
    icon->setName("icon");
    icon1->setName("icon1");
    quality->setName("quality");
    quality1->setName("quality1");
    addChild(view_evo);
    stats = std::make_shared<heroHall::render::HeroStatRows>(*this, 1);
    stats->setPosition(20, 180);
    addChild(stats);
    registerField("view_evo", view_evo);
}

void HeroPriceDialog::init() {
    setName("HeroPriceDialog");
    enableTween = false;
    clickBackroundClose(0.1f);
    // Having no buttons, the popup also closes on a tap on itself.
    addClickDuz([this](com::view::Clickable&) {
        if (!isDisposed()) close();
    });
    text_Title->setText(getLangue("advanced_Success"));
}

void HeroPriceDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                           const std::any& parameter, const Callback& okFunction,
                           const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    const auto* hero = std::any_cast<std::shared_ptr<game::data::HeroData>>(&parameter);
    auto hall = com::dialog::DialogMgr::instance()->getDlg<heroHall::HeroDialog>();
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
    if (hero.isUpQuality()) {
        quality->setTexture(L::texture(common::Res::getQualityHeroTextures(hero.quality)));
        quality1->setTexture(L::texture(common::Res::getQualityHeroTextures(hero.quality + 1)));
    }
    stats->show(hero, hero.getNextPurgePropertys(hero.getUpQuality()));
}

}  // namespace game::view::comm
