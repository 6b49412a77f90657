/*
 * Gives controllers their common path to the server and back. A request may flag its command in
 * dic_loader and show the busy indicator; replies arrive as bus events named after the command
 * number and run through a wrapper that clears that flag. The flags are static and so shared by
 * all controllers, while the mapped handlers belong to each one.
 */
#include "client/game/net/message/Message.h"

#include <exception>

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/net/GameSocket.h"
#include "client/game/utils/ZRLogger.h"
#include "engine/core/Log.h"

namespace game::net::message {

Message::Message() : dispatcher(com::view::ViewDispatcher::instance()) {}

// The mapped listeners hold a raw pointer to this controller, so they must be gone before it is.
Message::~Message() {
    dispose();
}

// Kept out of the constructor, where virtual calls would reach the empty versions here and not
// those of the derived class.
void Message::start() {
    addListenerHandler();
    init();
}

void Message::dispose() {
    eventMap.unmapListeners();
}

void Message::sendMessage(const com::net::IData& data, bool isShowloader) {
    // Flagged before sending, so the flag is in place when the reply's handler looks for it.
    if (isShowloader) showLoader(data.getCmd());
    GameSocket::instance()->sendData(data);
}

void Message::showLoader(int cmd) {
    dic_loader[cmd] = true;
    com::utils::ShowLoader::add(getLangue("load_connect"));
}

// Acts only on a set flag. A repeated reply, or one to a request sent without the indicator,
// therefore leaves an indicator shown for another command alone.
void Message::removeLoader(int cmd) {
    auto it = dic_loader.find(cmd);
    if (it == dic_loader.end() || !it->second) return;
    it->second = false;
    com::utils::ShowLoader::remove();
}

void Message::dispatch(const std::string& type, std::any obj) {
    com::view::ViewDispatcher::dispatch(type, std::move(obj));
}

void Message::addTips(const std::string& key) {
    com::utils::RollTips::addLangue(key);
}

std::string Message::getLangue(const std::string& id) {
    return com::langue::Langue::getLangue(id);
}

void Message::addHandler(const std::string& eventString, std::function<void()> listener) {
    addHandler(eventString,
               std::function<void(engine::Event&, const std::any&)>(
                   [listener = std::move(listener)](engine::Event&, const std::any&) { listener(); }));
}

void Message::addHandler(const std::string& eventString, std::function<void(const std::any&)> listener) {
    addHandler(eventString, std::function<void(engine::Event&, const std::any&)>(
                                [listener = std::move(listener)](engine::Event&, const std::any& data) {
                                    listener(data);
                                }));
}

// The other two overloads end up here, so error handling and indicator removal apply to every
// handler.
void Message::addHandler(const std::string& eventString,
                         std::function<void(engine::Event&, const std::any&)> listener) {
    auto wrapper = [listener = std::move(listener), eventString](engine::Event& event) {
        const std::any& data = event.data();
        // Stops a standard exception from leaving the handler and reaching the dispatching code.
        try {
            listener(event, data);
        } catch (const std::exception& e) {
            engine::log::error("handler of '" + eventString + "': " + e.what());
            return;
        }
        // Events that carry no network message have no command to clear. If several handlers hear
        // one reply, the first to finish removes the indicator and the rest find the flag cleared.
        if (auto m = std::any_cast<std::shared_ptr<com::net::DataBase>>(&data); m && *m)
            removeLoader((*m)->getCmd());
    };
    // Mapped through eventMap so that dispose() can find and remove it.
    eventMap.mapListener(dispatcher, eventString, com::view::EventMap::Listener::of(wrapper));
}

// Parts are joined without separators; callers supply their own spaces.
void Message::warin(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) text += p;
    game::utils::ZRLogger::warn(text);
}

}  // namespace game::net::message
