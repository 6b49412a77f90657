#include "client/game/view/widget/GoodsGuideInfoView.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/Val.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

namespace {
bool isGem(const game::data::Goods& g) {
    return g.tab == 2 && g.sort == 4;
}
}  // namespace

GoodsGuideInfoView::GoodsGuideInfoView() : Clickable(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    grid = com::view::Clickable::create<GoodsGuideListRender>();
    grid->setPosition(24, 20);
    grid->bg->setVisible(false);
    grid->isDrak = false;
    addChild(grid);
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 150, 360, 4));
    txt_get = L::text(24, 160, 360, 30, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_get);
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 196, 360, 4));
    auto box = L::scale9("ui_dicengying02_jiemian", 24, 206, 360, 250);
    box->setAlpha(0.5);
    addChild(box);
    view_equip = std::make_shared<engine::Sprite>();
    view_equip->setPosition(34, 216);
    const auto names = Langue::getLans("ENCHANTING_TYPE");
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string stat(game::data::Val::MAGICBALL[i]);
        const float x = 172 * static_cast<float>(i % 2), y = 46 * static_cast<float>(i / 2);
        if (i < 2) {
            view_equip->addChild(
                L::image(i == 0 ? "ui_gongji01_tubiao" : "ui_shengming01_tubiao", x, y + 1, 28, 28));
        } else {
            statName[i] =
                L::text(x, y, 96, 30, 20, 0xFFFFFF, engine::HAlign::Left, i < names.size() ? names[i] : "");
            view_equip->addChild(statName[i]);
            registerField(stat, statName[i]);
        }
        statValue[i] = L::text(x + (i < 2 ? 38 : 98), y, 70, 30, 20, 0x00FF00, engine::HAlign::Left);
        view_equip->addChild(statValue[i]);
        registerField("txt_" + stat, statValue[i]);
    }
    addChild(view_equip);
    txt_des = L::text(34, 216, 340, 230, 20, 0xFFFFFF, engine::HAlign::Left);
    txt_des->setMultiline(true);
    addChild(txt_des);
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 466, 360, 4));
    btnok_Scale9Button = L::button9("ui_lv03_01_anniu", 134, 490, 140, 56, 22);
    btnSwallow_Scale9Button = L::button9("ui_lv03_01_anniu", 224, 490, 140, 56, 22);
    const auto swallow = Langue::getLans("magicEquipSynthesis");
    btnSwallow_Scale9Button->setText(swallow.size() > 2 ? swallow[2] : "");
    addChild(btnok_Scale9Button);
    addChild(btnSwallow_Scale9Button);
    registerField("grid", grid);
    registerField("txt_get", txt_get);
    registerField("txt_des", txt_des);
    registerField("view_equip", view_equip);
    registerField("btnok_Scale9Button", btnok_Scale9Button);
    registerField("btnSwallow_Scale9Button", btnSwallow_Scale9Button);
}

void GoodsGuideInfoView::setData(const std::shared_ptr<game::data::Goods>& item) {
    if (!item) return;
    data_ = item;
    grid->setData(item);
    txt_get->setText(Langue::getLangue("get_way") + ":  " + Langue::getLangue("checkpoint"));
    const auto stats = std::array<std::int32_t, 10>{
        item->attack, item->hp,   item->defend,         item->puncture, item->hit,
        item->dodge,  item->crit, item->critPercentage, item->anitCrit, item->toughness};
    for (std::size_t i = 0; i < 10; ++i) statValue[i]->setText(std::to_string(stats[i]));
    const bool equip = item->tab == 5;
    view_equip->setVisible(equip);
    txt_des->setVisible(!equip);
    txt_des->setText(item->desc);
    updateBtnStatus();
}

std::string GoodsGuideInfoView::titleSeatKey(std::int32_t type, const game::data::HeroData& hero) {
    using game::data::WidgetData;
    const auto free = WidgetData::getCanEquipWidgetByType(type);
    const auto worn = hero.seat5 ? WidgetData::hash.getValue(hero.seat5) : nullptr;
    const bool wearsThis = worn && worn->type == type;
    if (!free && !wearsThis) return "forge";
    if (hero.seat5 == 0) return "EQUIP";
    // A seat naming an item the player no longer has counts as another title.
    if (!wearsThis) return "replace";
    return "noreplceNull";
}

void GoodsGuideInfoView::updateBtnStatus() {
    btnKey_ = curr_data && data_ ? titleSeatKey(data_->type, *curr_data) : "SELL";
    btnok_Scale9Button->setText(Langue::getLangue(btnKey_));
    if (data_ && isGem(*data_)) {
        btnok_Scale9Button->setX(44);
        btnSwallow_Scale9Button->setX(224);
    } else {
        btnSwallow_Scale9Button->setVisible(false);
        btnok_Scale9Button->setX(134);
    }
}

void GoodsGuideInfoView::addListenerHandler() {
    addViewListener(btnSwallow_Scale9Button, engine::Event::TRIGGERED, Listener::of([this](engine::Event&) {
                        if (data_ && isGem(*data_))
                            com::dialog::DialogMgr::instance()->openByName("MagicOrbDia", 1);
                    }));
}

}  // namespace game::view::widget
