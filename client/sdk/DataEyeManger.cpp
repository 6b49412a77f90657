#include "client/sdk/DataEyeManger.h"

#include "client/com/singleton/Singleton.h"

namespace sdk {

std::shared_ptr<DataEyeManger> DataEyeManger::instance() {
    return com::singleton::Singleton::getInstance<DataEyeManger>();
}

}  // namespace sdk
