/*
 * Gets the pool from Singleton, so that generateXML calls share one cache.
 */
#include "client/spriter/AnimationPool.h"

#include "client/com/singleton/Singleton.h"

namespace spriter {

std::shared_ptr<AnimationPool> AnimationPool::instance() {
    return com::singleton::Singleton::getInstance<AnimationPool>();
}

}  // namespace spriter
