#include "engine/codec/Json.h"

#include <cmath>
#include <limits>

#include "engine/core/Error.h"

namespace engine {

namespace {

template <class J>
J parseAs(std::string_view text, std::string_view source) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {  // parse errors, and out_of_range for numbers like 1e999
        throw Error("JSON " + std::string(source) + ": " + e.what());
    }
}

template <class J>
Value toValueOf(const J& j, std::size_t depth) {
    if (depth > 256) throw Error("JSON: nesting deeper than 256");
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return Value(nullptr);
        case nlohmann::json::value_t::boolean:
            return Value(j.template get<bool>());
        case nlohmann::json::value_t::number_integer: {
            auto i = j.template get<std::int64_t>();
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max())
                return Value(static_cast<std::int32_t>(i));
            return Value(static_cast<double>(i));
        }
        case nlohmann::json::value_t::number_unsigned: {
            auto u = j.template get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return Value(static_cast<std::int32_t>(u));
            return Value(static_cast<double>(u));
        }
        case nlohmann::json::value_t::number_float:
            return Value(j.template get<double>());
        case nlohmann::json::value_t::string:
            return Value(j.template get<std::string>());
        case nlohmann::json::value_t::array: {
            Value a = Value::array();
            auto& dense = a.asArray().dense;
            dense.reserve(j.size());
            for (const auto& e : j) dense.push_back(toValueOf(e, depth + 1));
            return a;
        }
        case nlohmann::json::value_t::object: {
            Value o = Value::object();
            auto& members = o.asObject().members;
            members.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it)
                members.emplace_back(it.key(), toValueOf(it.value(), depth + 1));
            return o;
        }
        case nlohmann::json::value_t::binary: {
            Value a = Value::array();
            for (auto b : j.get_binary()) a.asArray().dense.emplace_back(static_cast<std::int32_t>(b));
            return a;
        }
        case nlohmann::json::value_t::discarded:
            break;
    }
    return Value();
}

nlohmann::ordered_json fromValueAt(const Value& v, std::size_t depth) {
    using J = nlohmann::ordered_json;
    if (depth > 256) throw Error("JSON: value nested deeper than 256 (a cycle?)");
    using K = Value::Kind;
    switch (v.kind()) {
        case K::Undefined:
        case K::Null:
            return nullptr;
        case K::Bool:
            return v.asBool();
        case K::Int:
            return v.asInt();
        case K::Double: {
            double d = v.asDouble();
            if (!std::isfinite(d)) return nullptr;  // JSON has no NaN or infinity
            return d;
        }
        case K::String:
            return v.asString();
        case K::Date:
            return v.asDate();
        case K::Xml:
            return v.asXml().text;
        case K::Bytes: {
            J a = J::array();
            for (auto b : v.asBytes()) a.push_back(b);
            return a;
        }
        case K::Array: {
            const auto& arr = v.asArray();
            if (arr.dense.empty() && !arr.associative.empty()) {
                J o = J::object();
                for (const auto& [k, item] : arr.associative) o[k] = fromValueAt(item, depth + 1);
                return o;
            }
            J a = J::array();
            for (const auto& item : arr.dense) a.push_back(fromValueAt(item, depth + 1));
            return a;
        }
        case K::Object: {
            J o = J::object();
            for (const auto& [k, item] : v.asObject().members) o[k] = fromValueAt(item, depth + 1);
            return o;
        }
        case K::VectorInt:
            return v.asVectorInt().items;
        case K::VectorUInt:
            return v.asVectorUInt().items;
        case K::VectorDouble: {
            J a = J::array();
            for (double d : v.asVectorDouble().items) a.push_back(fromValueAt(Value(d), depth + 1));
            return a;
        }
        case K::VectorObject: {
            J a = J::array();
            for (const auto& item : v.asVectorObject().items) a.push_back(fromValueAt(item, depth + 1));
            return a;
        }
        case K::Dictionary: {
            J o = J::object();
            for (const auto& [k, item] : v.asDictionary().entries) {
                if (!k.isString()) throw Error(std::string("JSON: dictionary key of kind ") + k.kindName());
                o[k.asString()] = fromValueAt(item, depth + 1);
            }
            return o;
        }
        case K::Typed:
            throw Error("JSON: typed record '" + v.asTypedRecord().alias + "' has no JSON form");
    }
    return nullptr;
}

}  // namespace

nlohmann::json Json::parse(std::string_view text, std::string_view source) {
    return parseAs<nlohmann::json>(text, source);
}

nlohmann::ordered_json Json::parseOrdered(std::string_view text, std::string_view source) {
    return parseAs<nlohmann::ordered_json>(text, source);
}

std::string Json::dump(const nlohmann::json& j, int indent) {
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Json::dump(const nlohmann::ordered_json& j, int indent) {
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

Value Json::toValue(const nlohmann::json& j) {
    return toValueOf(j, 0);
}
Value Json::toValue(const nlohmann::ordered_json& j) {
    return toValueOf(j, 0);
}
nlohmann::ordered_json Json::fromValue(const Value& v) {
    return fromValueAt(v, 0);
}

}  // namespace engine
