#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/com/net/DataBase.h"
#include "client/com/net/IData.h"
#include "client/com/view/EventMap.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/net/message/Notify.h"
#include "engine/display/Event.h"

namespace game::net::message {

// The controller base: requests with a busy indicator flagged by command, and reply handlers on the
// bus whose wrapper removes that indicator once the handler has run. A handler that throws is logged;
// its indicator stays (as after any failed handler) and the other listeners still hear the event.
class Message : public Notify {
public:
    Message();
    ~Message() override;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // Set while a busy indicator shown for a request of that command waits for its reply's handler.
    inline static std::map<int, bool> dic_loader;

    // Hides the instance send of Notify: the controllers' requests go with the indicator.
    static void sendMessage(const com::net::IData& data, bool isShowloader = true);
    static void showLoader(int cmd = 0);
    static void removeLoader(int cmd = 0);
    static void dispatch(const std::string& type, std::any obj = {});
    static void addTips(const std::string& key);
    static std::string getLangue(const std::string& id);
    // The message an event carries, as T (null when it carries something else).
    template <class T>
    static std::shared_ptr<T> messageOf(const std::any& data) {
        if (auto p = std::any_cast<std::shared_ptr<com::net::DataBase>>(&data))
            return std::dynamic_pointer_cast<T>(*p);
        if (auto p = std::any_cast<std::shared_ptr<T>>(&data)) return *p;
        return nullptr;
    }

    // Runs the two construction steps of a controller (mapping its handlers, then init).
    void start();
    virtual void addListenerHandler() {}
    virtual void init() {}
    virtual void clear() {}
    // Removes every handler this controller mapped.
    void dispose();

    // A listener without parameters.
    void addHandler(const std::string& eventString, std::function<void()> listener);
    // A listener of the event's data.
    void addHandler(const std::string& eventString, std::function<void(const std::any&)> listener);
    // A listener of the event and its data.
    void addHandler(const std::string& eventString,
                    std::function<void(engine::Event&, const std::any&)> listener);
    // A listener of the message the event carries; events carrying something else skip it.
    template <class M>
    void addMessageHandler(const std::string& eventString, std::function<void(M&)> listener) {
        addHandler(eventString, std::function<void(const std::any&)>([listener](const std::any& data) {
                       if (auto m = messageOf<M>(data)) listener(*m);
                   }));
    }
    template <class M, class C>
    void on(void (C::*method)(M&)) {
        C* self = static_cast<C*>(this);
        addMessageHandler<M>(std::to_string(M::CMD), [self, method](M& m) { (self->*method)(m); });
    }

    void warin(const std::vector<std::string>& parts);
    std::size_t handlerCount() const { return eventMap.size(); }

protected:
    // The event bus the handlers are mapped on, taken at construction.
    std::shared_ptr<com::view::ViewDispatcher> dispatcher;
    com::view::EventMap eventMap;
};

}  // namespace game::net::message
