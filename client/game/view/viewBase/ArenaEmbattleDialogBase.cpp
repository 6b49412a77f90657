#include "client/game/view/viewBase/ArenaEmbattleDialogBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {

namespace {

ArenaEmbattleDialogBase::Slot makeSlot(engine::DisplayObjectContainer& parent, float x, float y, bool tick) {
    ArenaEmbattleDialogBase::Slot s;
    s.bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    s.bg->setPosition(x, y);
    s.bg->setWidth(100);
    s.bg->setHeight(100);
    s.hero_icon = LayoutKit::image("ui_gongyong_100yingxiongkuang_kong", 6, 6);
    s.heroQuality = LayoutKit::image("ui_touxiangkuang_01", 0, 0);
    for (const auto& i : {s.hero_icon, s.heroQuality}) {
        i->setTouchable(false);
        s.bg->contents()->addChild(i);
    }
    s.hero_icon->setWidth(88);
    s.hero_icon->setHeight(88);
    s.heroQuality->setWidth(100);
    s.heroQuality->setHeight(100);
    if (tick) {
        s.gou = LayoutKit::image("ui_kexuanzhuangtai2", 60, 60);
        s.gou->setTouchable(false);
        s.gou->setVisible(false);
        s.bg->contents()->addChild(s.gou);
    }
    parent.addChild(s.bg);
    return s;
}

}  // namespace

ArenaEmbattleDialogBase::ArenaEmbattleDialogBase() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 380, HEIGHT));
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 400, 0, 420, HEIGHT));
    addChild(LayoutKit::image("ui_kexuanyingxiong_xiaotaitou_wenzi", 30, 10));
    addChild(LayoutKit::image("ui_shangzhenyingxiong_xiaotaitou_wenzi", 430, 10));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = makeSlot(*this, 30 + 110.f * static_cast<float>(i % 3),
                              56 + 108.f * static_cast<float>(i / 3), true);
        entries[i].bg->setName("hero_" + std::to_string(i));
    }
    const char* labels[] = {"ui_weizhiqian_wenzi", "ui_weizhizhong_wenzi", "ui_weizhihou_wenzi"};
    for (int c = 0; c < 9; ++c) {
        const int column = 2 - c / 3, row = c % 3;
        const float x = 430 + 120.f * column, y = 56 + 108.f * row;
        emb[static_cast<std::size_t>(c)] = makeSlot(*this, x, y, false);
        registerField("emb_" + std::to_string(c + 1), emb[static_cast<std::size_t>(c)].bg);
        auto label = LayoutKit::image(labels[c / 3], 0, 0);
        label->setTouchable(false);
        emb[static_cast<std::size_t>(c)].bg->contents()->addChild(label);
    }
    txtPowerTitle = LayoutKit::text(430, 390, 150, 32, 22, 0xffcc33, false);
    txtPower = LayoutKit::text(580, 390, 180, 32, 24, 0xffffff);
    enter_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", 520, 430, 180, 56, 24);
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txtPowerTitle", txtPowerTitle},
             {"txtPower", txtPower},
             {"enter_Scale9Button", enter_Scale9Button}}) {
        addChild(o);
        registerField(name, o);
    }
}

}  // namespace game::view::viewBase
