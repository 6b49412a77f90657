#include "client/game/view/widget/BagEquipDlg.h"

#include <algorithm>
#include <map>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipBallBarRendler.h"
#include "client/game/view/widget/EquipSlot.h"
#include "client/game/view/widget/EquipStatPanel.h"
#include "client/game/view/widget/HeroEquipBagRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

BagEquipDlg::BagEquipDlg() : TabDialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 780, 520));
    addChild(L::image("ui_zhuangbei_taitou_wenzi", 270, 12));
    for (int i = 0; i < 5; ++i) {
        auto bg = L::scale9("ui_zhuangshixianquan01_jiemian", i == 0 ? 20 : 356,
                            i == 0 ? 70 : 70 + 64.f * static_cast<float>(i - 1), i == 0 ? 330 : 404,
                            i == 0 ? 430 : 60);
        bg->setAlpha(0.5f);
        addChild(bg);
        registerField("bgImage" + std::to_string(i), bg);
    }
    list_eq = std::make_shared<engine::List>();
    list_eq->setName("list_eq");
    list_eq->setPosition(26, 76);
    list_eq->setWidth(318);
    list_eq->setHeight(419);
    addChild(list_eq);
    addChild(L::image("ui_daojukuangdi", 366, 76, 98, 98));
    icon = L::image("icon_20001", 371, 81, 89, 89);
    quality = L::image("ui_daojukuang01", 366, 76, 98, 98);
    text_Item = L::text(476, 76, 270, 34, 26, 0xFFFF00, engine::HAlign::Left);
    useleve = L::text(476, 110, 270, 30, 24, 0xFFFFFF, engine::HAlign::Left);
    useTitle = L::text(476, 142, 120, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    // The wearer's portrait and frame at 45 x 45: their pictures at full size in a scaled holder.
    auto wearer = std::make_shared<engine::Sprite>();
    wearer->setPosition(600, 138);
    wearer->setScale(45.f / 100);
    icon_hero = L::image("photo_100", 3, 3);
    quality_hero = L::image("ui_touxiangkuang_01", 0, 0);
    wearer->addChild(icon_hero);
    wearer->addChild(quality_hero);
    addChild(wearer);
    heroName = L::text(650, 142, 110, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    title = L::text(366, 184, 120, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             icon, quality, text_Item, useleve, useTitle, heroName, title})
        addChild(c);
    stats = std::make_shared<EquipStatPanel>(*this);
    stats->setPosition(366, 226);
    addChild(stats);
    replace_Scale9Button = L::button9("ui_lv03_01_anniu", 466, 436, 186, 70, 26);
    replace_Scale9Button->setName("replace_Scale9Button");
    addChild(replace_Scale9Button);
    btn_close = L::button("ui_guanbi01_anniu", 730, -14);
    btn_close->setName("btn_close");
    addChild(btn_close);
    registerField("list_eq", list_eq);
    registerField("replace_Scale9Button", replace_Scale9Button);
    registerField("btn_close", btn_close);
    registerField("text_Item", text_Item);
    registerField("useleve", useleve);
    registerField("heroName", heroName);
}

void BagEquipDlg::init() {
    setName("BagEquipDlg");
    _closeButton = btn_close;
    title->setText(getLangue("goods_Inlaid_groove"));
    useTitle->setText(getLangue("Equipment_in"));
    replace_Scale9Button->setText(getLangue("EQUIP"));
    replace_Scale9Button->setDisable(true);
    enableTween = true;
    icon->setVisible(false);
    icon_hero->setVisible(false);
    quality_hero->setVisible(false);
    _selectedAnimation = heroHall::render::HeroIconRender::selectionMark();
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.paddingTop = 5;
    layout.useSquareTiles = false;
    list_eq->setLayout(layout);
    list_eq->setItemSize(100, 100);
    list_eq->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    auto clip = _selectedAnimation;
    list_eq->setItemRendererFactory([clip] { return std::make_shared<HeroEquipBagRender>(clip); });
    _equipBallBar = com::view::Clickable::create<EquipBallBarRendler>();
    _equipBallBar->setPosition(490, 186);
    addChild(_equipBallBar);
}

std::vector<std::shared_ptr<game::data::WidgetData>> BagEquipDlg::cellsFor(const game::data::WidgetData& slot,
                                                                           const game::data::HeroData& hero) {
    std::vector<std::shared_ptr<game::data::WidgetData>> out;
    const auto limit = managers::GameMgr::instance()->bagequ;
    for (const auto& id : game::data::WidgetData::hash.keys()) {
        auto w = game::data::WidgetData::hash.getValue(id);
        if (!w || w->tab != 5 || static_cast<std::int32_t>(out.size()) >= limit) continue;
        if (w->seat != slot.seat || w->sort != slot.sort) continue;
        if (w->equip != 0 && w->equip != hero.id) continue;
        out.push_back(w);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->limitLevel > b->limitLevel; });
    auto more = std::make_shared<game::data::WidgetData>();
    more->isPack = false;
    out.push_back(more);
    while (out.size() < MIN_CELLS) {
        auto empty = std::make_shared<game::data::WidgetData>();
        empty->seat = slot.seat;
        empty->sort = slot.sort;
        out.push_back(empty);
    }
    return out;
}

void BagEquipDlg::initEquipDataList() {
    equipDataList.clear();
    if (_herowidgetData && _heroData) equipDataList = cellsFor(*_herowidgetData, *_heroData);
    list_eq->setDataProvider(engine::ListCollection::of(equipDataList));
}

void BagEquipDlg::show() {
    TabDialog::show();
    setToCenter();
    if (const auto* slot = std::any_cast<EquipSlot>(&_parameter)) {
        _herowidgetData = slot->wid;
        _heroData = slot->hero;
    }
    initEquipDataList();
    list_eq->setSelectedIndex(0);
    if (!equipDataList.empty()) choose(equipDataList.front());
}

void BagEquipDlg::setVisible(bool visible) {
    const bool again = visible && !this->visible();
    TabDialog::setVisible(visible);
    // The chosen record and its details stay.
    if (again && list_eq && stage()) initEquipDataList();
}

void BagEquipDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addContextListener(com::view::EventType::SELECT_HERO_EQUIP, delegate(&BagEquipDlg::onEquipListChange));
    addViewListener(replace_Scale9Button, engine::Event::TRIGGERED, delegate(&BagEquipDlg::replaceHandler));
}

void BagEquipDlg::choose(const std::shared_ptr<game::data::WidgetData>& record) {
    _widgetData = record;
    // Only an owned item can be put on: an empty or get-more cell would send item id 0.
    const bool item = record && record->id > 0;
    replace_Scale9Button->setDisable(!item);
    if (item) update();
}

void BagEquipDlg::onEquipListChange(engine::Event& e) {
    const auto* w = std::any_cast<std::shared_ptr<game::data::WidgetData>>(&e.data());
    if (!w || !*w) return;
    choose(*w);
    if ((*w)->id == 0 && !(*w)->isPack && _heroData && _herowidgetData)
        com::dialog::DialogMgr::instance()->openByName(
            "GetBestEquipDlg", std::map<std::string, std::any>{{"data", getLangue("get_goods")},
                                                               {"level", _heroData->level},
                                                               {"type", _herowidgetData->sort}});
}

void BagEquipDlg::update() {
    if (!_widgetData || !_heroData) return;
    const auto& w = *_widgetData;
    text_Item->setText(w.name);
    icon->setVisible(!w.picture.empty());
    if (!w.picture.empty()) icon->setTexture(L::texture(w.picture));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(w.quality)));
    useleve->setText(getLangue("useLevel") + " Lv " + std::to_string(w.limitLevel));
    const bool worn = w.equip > 0;
    if (worn) {
        auto row = game::data::HeroData::hero.getValue(_heroData->type);
        heroName->setText(row ? row->name : _heroData->name);
        icon_hero->setTexture(L::texture(common::Res::getHeroIconTextures(_heroData->show)));
        quality_hero->setTexture(L::texture(common::Res::getQualityHeroTextures(_heroData->quality)));
    } else {
        heroName->setText("");
    }
    icon_hero->setVisible(worn);
    quality_hero->setVisible(worn);
    replace_Scale9Button->setText(getLangue("EQUIP"));
    stats->showChanges(EquipStatPanel::statsOf(*_heroData), EquipStatPanel::statsOf(w));
    _equipBallBar->updata(w);
}

void BagEquipDlg::replaceHandler(engine::Event&) {
    if (!_widgetData || _widgetData->id <= 0 || !_heroData || !_herowidgetData) return;
    net::message::EquipMessage::sendReplaceEquip(_herowidgetData->seat, _heroData, _widgetData->id);
    close();
}

void BagEquipDlg::dispose() {
    _herowidgetData.reset();
    _widgetData.reset();
    _heroData.reset();
    equipDataList.clear();
    if (_selectedAnimation) _selectedAnimation->removeFromParent(true);
    _selectedAnimation.reset();
    TabDialog::dispose();
}

}  // namespace game::view::widget
