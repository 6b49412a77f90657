#pragma once
#include <stdexcept>

namespace devserver {

// Thrown by a handler that needs a player when the connection has not logged in.
class NotLoggedIn : public std::runtime_error {
public:
    NotLoggedIn() : std::runtime_error("not logged in") {}
};

}  // namespace devserver
