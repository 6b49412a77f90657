#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::managers {

// Base of the info managers: observes a fixed list of server commands on the notification hub for
// as long as it exists. Make managers with create<T>(), which lists the commands and registers them
// once the object is complete.
class ZRDataInfoManager {
public:
    // The notification hub as the managers use it; the framework's hub implements it.
    class Hub {
    public:
        virtual ~Hub() = default;
        virtual void addObserver(const std::string& name, ZRDataInfoManager& observer) = 0;
        virtual void removeObserver(const std::string& name, ZRDataInfoManager& observer) = 0;
    };
    // Where managers register; null leaves them unregistered (tools and tests without a hub).
    static inline Hub* hub = nullptr;

    template <class T, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto m = std::make_shared<T>(std::forward<A>(args)...);
        m->listNotificationName();
        m->initObserver();
        return m;
    }

    virtual ~ZRDataInfoManager() = default;
    virtual void clears() {}
    virtual void reset() {}
    virtual void conver() {}
    virtual std::shared_ptr<ZRDataInfoManager> clone() { return nullptr; }
    virtual std::shared_ptr<ZRDataInfoManager> copy() { return nullptr; }
    virtual void destory() { removeObserver(); }
    // Subclasses add their commands with pushProcotol and return the list.
    virtual const std::vector<std::string>& listNotificationName() { return downProcotols; }
    // A received message of an observed command.
    virtual void handleNotification(const std::string& name, const std::any& gameData) {
        (void)name;
        (void)gameData;
    }
    // Unregisters every listed command and empties the list.
    virtual void removeObserver();

    // Throws engine::Error for 0 and for a command already listed.
    void pushProcotol(std::int32_t procotol);
    const std::vector<std::string>& procotols() const { return downProcotols; }

protected:
    void initObserver();
    std::vector<std::string> downProcotols;
};

}  // namespace game::managers
