#include "client/game/view/arena/ConvertView.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/Convert.h"
#include "client/game/data/Goods.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ConvertPropsDlg.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::arena {

using viewBase::LayoutKit;

ConvertItemView::ConvertItemView() {
    addChild(LayoutKit::scale9("ui_danxiangkuangdi00", 0, 0, WIDTH, HEIGHT));
    auto nameBack = LayoutKit::scale9("ui_mingzidi", 10, 120, WIDTH - 20, 32);
    nameBack->setAlpha(0.5f);
    addChild(nameBack);
    auto priceBack = LayoutKit::scale9("ui_mingzidi", 10, 160, WIDTH - 20, 32);
    priceBack->setAlpha(0.5f);
    addChild(priceBack);
    bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    bg->setName("bg");
    bg->setPosition((WIDTH - 98) / 2, 12);
    ico = LayoutKit::image("ui_daojukuangdi", 0, 0);
    ico->setVisible(false);
    head = LayoutKit::image("ui_daojukuang01", 0, 0);
    hun = LayoutKit::image("ui_yingxionghun_tubiao_02", 60, 0);
    hun->setVisible(false);
    for (const auto& i : {ico, head, hun}) {
        i->setTouchable(false);
        bg->contents()->addChild(i);
    }
    addChild(bg);
    txtName = LayoutKit::text(10, 120, WIDTH - 20, 32, 20, 0xffffff);
    txtName->setName("txtName");
    addChild(txtName);
    addChild(LayoutKit::image("ui_rongyuzhi_01_tubiao", 16, 160));
    txtFightNum = LayoutKit::text(50, 160, WIDTH - 60, 32, 22, 0xffcc33);
    txtFightNum->setName("txtFightNum");
    addChild(txtFightNum);
    setTouchable(true);
}

void ConvertItemView::onDataChanged() {
    const auto* e = std::any_cast<ConvertEntry>(&data());
    if (!e || !e->widget) return;
    ico->setTexture(LayoutKit::texture(e->widget->picture));
    ico->readjustSize();
    ico->setPosition((98 - ico->width()) / 2, (98 - ico->height()) / 2);
    ico->setVisible(true);
    head->setTexture(LayoutKit::texture("ui_daojukuang0" + std::to_string(std::max(1, e->widget->quality))));
    txtFightNum->setText(std::to_string(e->price));
    txtName->setText(e->widget->name);
    hun->setVisible(isHeroSoul(e->widget->type));
}

ConvertView::ConvertView() {
    setName("ConvertView");
    setPosition(190, 84);
    list_hero = std::make_shared<engine::List>();
    list_hero->setWidth(720);
    list_hero->setHeight(430);
    addChild(list_hero);
    registerField("list_hero", list_hero);
}

std::vector<ConvertEntry> ConvertView::offers() {
    std::vector<ConvertEntry> out;
    for (const auto& row : data::Convert::hash.values()) {
        if (!row) continue;
        auto item = data::Goods::goods.getValue(row->id);
        if (!item) continue;
        auto copy = std::make_shared<data::Goods>(*item);
        out.push_back({copy, row->price});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ConvertEntry& a, const ConvertEntry& b) { return a.price < b.price; });
    return out;
}

void ConvertView::init() {
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.paddingTop = 10;
    layout.horizontalGap = 4;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_hero->setLayout(layout);
    list_hero->setItemSize(ConvertItemView::WIDTH, ConvertItemView::HEIGHT);
    list_hero->setItemRendererFactory([] { return std::make_shared<ConvertItemView>(); });
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->addEventListener("change", [this](engine::Event& e) { onChange(e); });
}

void ConvertView::show() {
    list_hero->setDataProvider(engine::ListCollection::of(offers()));
}

void ConvertView::onChange(engine::Event&) {
    const int i = list_hero->selectedIndex();
    if (i < 0 || !list_hero->dataProvider()) return;
    const auto* e = std::any_cast<ConvertEntry>(&list_hero->dataProvider()->at(static_cast<std::size_t>(i)));
    if (e) {
        if (auto arena = com::dialog::DialogMgr::instance()->getDlg<ArenaDialog>()) arena->isVisible = true;
        com::dialog::DialogMgr::instance()->open<ConvertPropsDlg>(*e);
    }
    list_hero->setSelectedIndex(-1);
}

}  // namespace game::view::arena
