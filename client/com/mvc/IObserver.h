#pragma once
#include <string>
#include <vector>

#include "client/com/mvc/INotification.h"

namespace com::mvc {

// An observer of the hub.
class IObserver {
public:
    virtual ~IObserver() = default;
    // Takes this observer out of the hub under all its names.
    virtual void removeObserver() = 0;
    virtual void handleNotification(INotification& notification) = 0;
    virtual std::vector<std::string> listNotificationName() = 0;
};

}  // namespace com::mvc
