/*
 * Hands out one shared record by key, creating it on demand and dropping it when the game manager
 * resets.
 */
#include "client/game/view/arena/ArenaDareData.h"

#include "client/game/managers/GameMgr.h"

namespace game::view::arena {

std::shared_ptr<data::Data> ArenaDareData::store() {
    if (auto kept = getData(KEY)) return kept;
    std::make_shared<ArenaDareData>()->create(KEY);
    static std::weak_ptr<managers::GameMgr> followed;
    auto model = managers::GameMgr::instance();
    // Hooks the reset once per manager instance; otherwise each re-creation would add another
    // handler.
    if (followed.lock() != model) {
        followed = model;
        model->onReset.add([] { remove(KEY); });
    }
    return getData(KEY);
}

}  // namespace game::view::arena
