#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/net/DataBase.h"

namespace com::net {

// Field access by name at run time, for logs, tools and code that copies records field by field.
class FieldAccess {
public:
    // "SPurge{code: 0}"; lists as [..], texts quoted.
    static std::string describe(const DataBase& data);
    // Same class and every field equal, nested value objects compared deeply.
    static bool equals(const DataBase& a, const DataBase& b);
    static std::vector<std::string> names(const DataBase& data);

    // The number field `name`, or nothing when the class has no number field of that name.
    static std::optional<std::int32_t> number(const DataBase& data, std::string_view name);
    static bool setNumber(DataBase& data, std::string_view name, std::int32_t value);
    static std::optional<std::string> text(const DataBase& data, std::string_view name);
    static bool setText(DataBase& data, std::string_view name, std::string value);

    // Copies every number, text and number-list field of `to` that `from` has under the same
    // name and kind; returns the number of fields copied.
    static int copyByName(const DataBase& from, DataBase& to);
};

}  // namespace com::net
