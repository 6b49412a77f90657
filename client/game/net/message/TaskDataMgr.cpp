#include "client/game/net/message/TaskDataMgr.h"

#include "client/com/singleton/Singleton.h"

namespace game::net::message {

std::shared_ptr<TaskDataMgr> TaskDataMgr::instance() {
    return com::singleton::Singleton::getInstance<TaskDataMgr>();
}

void TaskDataMgr::playAwardEffect() {
    auto task = hash.getValue(currTaskId);
    if (task && playAwardEffectHook) playAwardEffectHook(*task);
}

}  // namespace game::net::message
