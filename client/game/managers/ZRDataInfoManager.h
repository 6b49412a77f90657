#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/com/mvc/IObserver.h"
#include "client/com/singleton/AccountState.h"

namespace game::managers {

// Base of the info managers: observes a fixed list of server commands on the notification hub for
// as long as it exists. Make managers with create<T>(), which lists the commands and registers them
// once the object is complete.
class ZRDataInfoManager : public com::mvc::IObserver, public std::enable_shared_from_this<ZRDataInfoManager> {
public:
    // The hub as the managers reach it (the signatures of com::mvc::Facade); the app installs an
    // adapter to the Facade. Without one, managers keep their lists but register nowhere.
    class Hub {
    public:
        virtual ~Hub() = default;
        virtual void addObserver(const std::string& name,
                                 const std::shared_ptr<com::mvc::IObserver>& observer) = 0;
        virtual void removeObserver(const std::string& name, const com::mvc::IObserver* observer) = 0;
    };
    static inline Hub* hub = nullptr;

    template <class T, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto m = std::make_shared<T>(std::forward<A>(args)...);
        m->listNotificationName();
        m->initObserver();
        return m;
    }

    // The manager of class T made while no holder exists, once for the process; an account's reset
    // (the logout's) clears it from its first use on.
    template <class T>
    static const std::shared_ptr<T>& unheld(const char* name) {
        static const std::shared_ptr<T> own = create<T>();
        static const com::singleton::AccountState reset{name, [] { own->clears(); }};
        return own;
    }

    virtual void clears() {}
    virtual void reset() {}
    virtual void conver() {}
    virtual std::shared_ptr<ZRDataInfoManager> clone() { return nullptr; }
    virtual std::shared_ptr<ZRDataInfoManager> copy() { return nullptr; }
    virtual void destory() { removeObserver(); }
    // Subclasses add their commands with pushProcotol, then return the list.
    std::vector<std::string> listNotificationName() override { return downProcotols; }
    // A received message of an observed command.
    void handleNotification(com::mvc::INotification&) override {}
    // Unregisters every listed command and empties the list.
    void removeObserver() override;

    // Throws engine::Error for 0 and for a command already listed.
    void pushProcotol(std::int32_t procotol);
    const std::vector<std::string>& procotols() const { return downProcotols; }

protected:
    void initObserver();
    std::vector<std::string> downProcotols;
};

}  // namespace game::managers
