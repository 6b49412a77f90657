/*
 * Hands out the shared analytics object and starts it off Windows; until start() has run,
 * onCharge() keeps no charge id.
 */
#include "client/sdk/DataEyeManger.h"

#include "client/com/singleton/Singleton.h"
#include "client/game/common/Constants.h"

namespace sdk {

std::shared_ptr<DataEyeManger> DataEyeManger::instance() {
    return com::singleton::Singleton::getInstance<DataEyeManger>();
}

void DataEyeManger::start() {
    if (game::common::Constants::WINDOWS) return;
    isStart = true;
    onActive();
}

}  // namespace sdk
