#include "client/game/scene/world/MonsterItemRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/MonsterData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::scene::world {

using L = view::viewBase::WidgetLayout;

MonsterItemRender::MonsterItemRender() {
    addChild(L::image("ui_touxiangdi02_01", 7, 0, 95, 95));
    head = L::image("head", 14, 7, 81, 81);
    headBtn1 = L::image("ui_touxiangdi02_02", 7, 0, 95, 95);
    headBtn2 = L::image("ui_touxiangdi02_03", 7, 0, 95, 95);
    head->setName("head");
    headBtn1->setName("headBtn1");
    headBtn2->setName("headBtn2");
    setSize(W, H);
    for (const auto& i : {head, headBtn1, headBtn2}) {
        i->setTouchable(false);
        addChild(i);
    }
}

void MonsterItemRender::onDataChanged() {
    const auto* e = std::any_cast<Entry>(&data());
    if (!e) return;
    headBtn1->setVisible(e->kind == 0);
    headBtn2->setVisible(e->kind == 1);
    if (auto m = data::MonsterData::monster.getValue(e->monsterType))
        if (auto t = common::Res::instance()->getHeroIconTexture(m->show)) head->setTexture(t);
}

}  // namespace game::scene::world
