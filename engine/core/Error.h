#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Every failure the engine reports by exception is an Error naming what failed.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
