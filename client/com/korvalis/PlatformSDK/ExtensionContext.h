#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com::korvalis::PlatformSDK {

// The runtime's context of one native extension: calls go out by function name, status events come
// back as (code, level). This runtime has no native extensions: a call goes to `native` when a store
// stand-in set it, else it is only logged.
class ExtensionContext {
public:
    using Native = std::function<void(const std::string& function, const std::vector<std::string>& args)>;
    using StatusFn = std::function<void(const std::string& code, const std::string& level)>;
    inline static Native native;

    ExtensionContext(std::string id, std::string type) : id_(std::move(id)), type_(std::move(type)) {}
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id,
                                                                    const std::string& type);

    void call(const std::string& function, const std::vector<std::string>& args) const;
    // Status events go to this listener (one at a time).
    void setStatusListener(StatusFn fn) { status_ = std::move(fn); }
    void status(const std::string& code, const std::string& level) const;
    void dispose() { status_ = nullptr; }

    const std::string& id() const { return id_; }
    const std::string& type() const { return type_; }

private:
    std::string id_, type_;
    StatusFn status_;
};

}  // namespace com::korvalis::PlatformSDK
