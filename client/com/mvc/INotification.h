#pragma once
#include <any>
#include <string>

namespace com::mvc {

// What the hub delivers: a name (a command number as decimal text), a body and a type.
class INotification {
public:
    virtual ~INotification() = default;
    virtual std::string getName() const = 0;
    virtual void setBody(std::any body) = 0;
    virtual const std::any& getBody() const = 0;
    virtual void setType(std::string type) = 0;
    virtual std::string getType() const = 0;
    virtual std::string toString() const = 0;
    virtual void setName(std::string name) = 0;
};

}  // namespace com::mvc
