#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/EventDispatcher.h"

namespace com::webchat {

// The wrapper of the WeChat share extension; no part of this edition uses it.
class WebChat : public engine::EventDispatcher {
    struct Key {};

public:
    static constexpr const char* ON_RESP_RESULT = "onRespResult";
    // The runtime's extension call; this runtime has none, so unset calls are logged only.
    inline static std::function<void(const std::string&, const std::vector<std::string>&)> nativeCall;

    // The one instance, made on first use.
    static const std::shared_ptr<WebChat>& manager();
    // Only manager() builds one; a second instance throws engine::Error.
    explicit WebChat(Key);

    void registerApp(const std::string& id);
    void shareWeChat(const std::string& content, const std::string& title, const std::string& url,
                     const std::string& path, int type);
    // A status of the extension; "onRespResult" is passed on with the level as data.
    void onStatus(const std::string& code, const std::string& level);

private:
    void call(const std::string& function, const std::vector<std::string>& args);
    inline static std::shared_ptr<WebChat> instance_;
};

}  // namespace com::webchat
