/*
 * Paints an enemy tile from its Entry: kind 0 shows headBtn1, kind 1 headBtn2, any other kind
 * neither; an item without an Entry changes nothing.
 */
#include "client/game/scene/world/MonsterItemRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/MonsterData.h"

namespace game::scene::world {

void MonsterItemRender::onDataChanged() {
    const auto* e = std::any_cast<Entry>(&data());
    if (!e) return;
    headBtn1->setVisible(e->kind == 0);
    headBtn2->setVisible(e->kind == 1);
    if (auto m = data::MonsterData::monster.getValue(e->monsterType))
        if (auto t = common::Res::instance()->getHeroIconTexture(m->show)) head->setTexture(t);
}

}  // namespace game::scene::world
