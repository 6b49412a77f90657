/*
 * Lets callers send a notification without depending on the hub's class.
 */
#pragma once
#include "client/com/mvc/INotification.h"

namespace com::mvc {

class IFacade {
public:
    virtual ~IFacade() = default;
    virtual bool notifyObserver(INotification& notification) = 0;
};

}  // namespace com::mvc
