#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/codec/Value.h"

namespace engine {

// nlohmann-json with errors as engine::Error naming the source, and conversion to and from Value.
class Json {
public:
    // `source` names the text in errors (a file name, "server list reply").
    static nlohmann::json parse(std::string_view text, std::string_view source);
    // Keeps the member order of the text.
    static nlohmann::ordered_json parseOrdered(std::string_view text, std::string_view source);
    static std::string dump(const nlohmann::json& j, int indent = -1);
    static std::string dump(const nlohmann::ordered_json& j, int indent = -1);

    // Objects become anonymous dynamic objects, integers that fit 32 bits ints, other numbers doubles.
    static Value toValue(const nlohmann::json& j);
    static Value toValue(const nlohmann::ordered_json& j);
    // Scalars, arrays (dense part, or an object when only associative), objects, typed vectors and
    // dictionaries with string keys; byte arrays become arrays of numbers, dates their milliseconds.
    // Throws for typed records and cycles.
    static nlohmann::ordered_json fromValue(const Value& v);
};

}  // namespace engine
