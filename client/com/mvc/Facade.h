#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/com/mvc/IFacade.h"
#include "client/com/mvc/IObserver.h"

namespace com::mvc {

// The notification hub: observers by name, one table for every instance of Facade and its subclasses.
// Observers are held weakly; one that died without removing itself is skipped and dropped.
// Delivery goes from the newest observer to the oldest, over the observers present when it began;
// one removed meanwhile is not called, one added meanwhile first hears the next notification.
class Facade : public IFacade {
public:
    Facade() = default;
    virtual ~Facade() = default;

    static const std::shared_ptr<Facade>& instance();

    // Once per name; a second registration changes nothing.
    static void addObserver(const std::string& name, const std::shared_ptr<IObserver>& observer);
    static void removeObserver(const std::string& name, const IObserver* observer);
    static bool hasObserver(const std::string& name, const IObserver* observer);
    static std::size_t observerCount(const std::string& name);
    // Empties the table (tests and tools).
    static void clearObservers();

    // An error of an observer goes to the caller; the observers after it miss this notification.
    bool notifyObserver(INotification& notification) override;
    // The entry from the main loop: each observer runs in its own catch, an error is logged and the
    // others still hear this notification and the next ones.
    bool notifyObserverGuarded(INotification& notification);

private:
    struct Entry {
        std::weak_ptr<IObserver> observer;
        const IObserver* key = nullptr;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    static std::map<std::string, List, std::less<>>& table();
    bool deliver(INotification& notification, bool guarded);
};

}  // namespace com::mvc
