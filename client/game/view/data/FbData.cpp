/*
 * Fetches the shared record by its own type, giving callers the counter besides the countdown.
 */
#include "client/game/view/data/FbData.h"

#include "client/com/singleton/Singleton.h"

namespace game::view::data {

std::shared_ptr<FbData> FbData::instance() {
    return com::singleton::Singleton::getInstance<FbData>();
}

}  // namespace game::view::data
