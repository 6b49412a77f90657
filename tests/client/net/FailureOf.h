#pragma once
#include <exception>
#include <string>

// The text of the error a call throws, or "" when it returns. Only errors of type E are caught.
template <class E = std::exception, class Call>
std::string failureOf(Call&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return {};
}
