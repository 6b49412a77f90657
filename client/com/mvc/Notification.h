#pragma once
#include <any>
#include <string>
#include <utility>

#include "client/com/mvc/INotification.h"

namespace com::mvc {

// A plain notification: the transport wraps each received message in one (body = the message).
class Notification : public INotification {
public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {})
        : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

    std::string getName() const override { return name_; }
    void setBody(std::any body) override { body_ = std::move(body); }
    const std::any& getBody() const override { return body_; }
    void setType(std::string type) override { type_ = std::move(type); }
    std::string getType() const override { return type_; }
    std::string toString() const override { return {}; }
    void setName(std::string name) override { name_ = std::move(name); }

    // The body as T, or null when it holds something else.
    template <class T>
    const T* bodyAs() const {
        return std::any_cast<T>(&body_);
    }

private:
    std::string name_;
    std::any body_;
    std::string type_;
};

}  // namespace com::mvc
