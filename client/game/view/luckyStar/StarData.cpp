/*
 * Gives access to the one shared wheel record and ties its lifetime to the player model's reset.
 */
#include "client/game/view/luckyStar/StarData.h"

#include "client/com/singleton/Singleton.h"
#include "client/game/managers/GameMgr.h"

namespace game::view::luckyStar {

std::shared_ptr<StarData> StarData::instance() {
    return com::singleton::Singleton::getInstance<StarData>();
}

void StarData::remove() {
    com::singleton::Singleton::remove<StarData>();
}

void StarData::followLogin() {
    // Held weakly, so this does not keep the model alive. A repeated call with the same model adds
    // no second handler, while a new model gets its own.
    static std::weak_ptr<managers::GameMgr> followed;
    auto model = managers::GameMgr::instance();
    if (followed.lock() == model) return;
    followed = model;
    model->onReset.add([] { remove(); });
}

std::vector<std::shared_ptr<game::data::LuckyStarData>> StarData::goodsList() const {
    return game::data::LuckyStarData::LuckGoods(id);
}

}  // namespace game::view::luckyStar
