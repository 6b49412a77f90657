/*
 * Routes a notification by its name to the observers registered for it, through one table shared
 * by the whole process. Both notify methods end in deliver, which walks a copy of the list, so
 * handlers may add or remove observers while it runs. The copy shares its entries with the table,
 * and so a removed flag set meanwhile reaches a delivery already under way. Nothing locks the
 * table, so its users must stay on one thread.
 */
#include "client/com/mvc/Facade.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace com::mvc {

std::map<std::string, Facade::List, std::less<>>& Facade::table() {
    static std::map<std::string, List, std::less<>> observers;
    return observers;
}

const std::shared_ptr<Facade>& Facade::instance() {
    static const std::shared_ptr<Facade> hub = std::make_shared<Facade>();
    return hub;
}

void Facade::addObserver(const std::string& name, const std::shared_ptr<IObserver>& observer) {
    if (!observer) return;
    auto& list = table()[name];
    for (const auto& e : list)
        if (e->key == observer.get()) return;
    auto e = std::make_shared<Entry>();
    e->observer = observer;
    // The raw address is only compared, never dereferenced; it still identifies the entry once the
    // weak pointer has expired.
    e->key = observer.get();
    list.push_back(std::move(e));
}

void Facade::removeObserver(const std::string& name, const IObserver* observer) {
    auto it = table().find(name);
    if (it == table().end()) return;
    auto& list = it->second;
    for (auto e = list.rbegin(); e != list.rend(); ++e)
        if ((*e)->key == observer) {
            (*e)->removed = true;
            // A reverse iterator's base() lies one element further on, so std::next is needed to
            // erase the element e itself.
            list.erase(std::next(e).base());
            break;
        }
    if (list.empty()) table().erase(it);
}

bool Facade::hasObserver(const std::string& name, const IObserver* observer) {
    auto it = table().find(name);
    if (it == table().end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& e) { return e->key == observer; });
}

std::size_t Facade::observerCount(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? 0 : it->second.size();
}

void Facade::clearObservers() {
    for (auto& [name, list] : table())
        for (auto& e : list) e->removed = true;
    table().clear();
}

bool Facade::notifyObserver(INotification& notification) {
    return deliver(notification, false);
}

bool Facade::notifyObserverGuarded(INotification& notification) {
    try {
        return deliver(notification, true);
    } catch (const std::exception& e) {
        // Handler errors are caught inside deliver; what arrives here was thrown around them, for
        // example by getName or while copying the list.
        engine::log::error("notification '" + notification.getName() + "': " + e.what());
        return false;
    }
}

bool Facade::deliver(INotification& notification, bool guarded) {
    // Kept as a copy because a handler may rename the notification, while removal and logging
    // still need the name it was sent under.
    const std::string name = notification.getName();
    auto it = table().find(name);
    if (it == table().end()) return false;
    // Removing the last observer erases the map node, so `it` must not be used once handlers run.
    const List snapshot = it->second;
    for (auto e = snapshot.rbegin(); e != snapshot.rend(); ++e) {
        if ((*e)->removed) continue;
        auto observer = (*e)->observer.lock();
        if (!observer) {
            removeObserver(name, (*e)->key);
            continue;
        }
        if (!guarded) {
            observer->handleNotification(notification);
            continue;
        }
        try {
            observer->handleNotification(notification);
        } catch (const std::exception& ex) {
            engine::log::error("observer of '" + name + "': " + ex.what());
        } catch (...) {
            engine::log::error("observer of '" + name + "': unknown error");
        }
    }
    // True means that the name had a list, even if each observer in it was skipped or failed.
    return true;
}

}  // namespace com::mvc
