/*
 * Forwards share requests as a function name with text arguments through one hook, and turns one
 * status code coming back into an event.
 */
#include "client/com/webchat/WebChat.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace com::webchat {

const std::shared_ptr<WebChat>& WebChat::manager() {
    if (!instance_) instance_ = std::make_shared<WebChat>(Key{});
    return instance_;
}

WebChat::WebChat(Key) {
    // instance_ is still null while manager() constructs the first object, so that one passes and
    // a later one throws.
    if (instance_) throw engine::Error("This is a singleton. Use instance property instead.");
}

void WebChat::call(const std::string& function, const std::vector<std::string>& args) {
    if (nativeCall)
        nativeCall(function, args);
    else
        engine::log::info("share extension: " + function + " (no native extension here)");
}

void WebChat::registerApp(const std::string& id) {
    call("registerApp", {id});
}

void WebChat::shareWeChat(const std::string& content, const std::string& title, const std::string& url,
                          const std::string& path, int type) {
    // The hook takes only strings, so the number goes as text in last place.
    call("shareWeChat", {content, title, url, path, std::to_string(type)});
}

void WebChat::onStatus(const std::string& code, const std::string& level) {
    // Any other code is dropped without a log entry.
    if (code == ON_RESP_RESULT) dispatchEventWith(ON_RESP_RESULT, false, level);
}

}  // namespace com::webchat
