#pragma once
#include <functional>
#include <map>

#include "client/com/net/DataBase.h"

namespace devserver {

class Exchange;

// Request command -> the code that answers it. A command without an entry gets the default reply.
class Handlers {
public:
    using Handler = std::function<void(Exchange&, com::net::DataBase&)>;

    template <class Request>
    void on(std::function<void(Exchange&, Request&)> handler) {
        table_[Request::CMD] = [handler](Exchange& ex, com::net::DataBase& msg) {
            handler(ex, static_cast<Request&>(msg));
        };
    }
    void remove(int cmd) { table_.erase(cmd); }
    const Handler* find(int cmd) const {
        auto it = table_.find(cmd);
        return it == table_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, Handler> table_;
};

}  // namespace devserver
