#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/codec/Amf3TableReader.h"

namespace com::data {

// A cell as the table reader gives it, its text a view into the table's bytes.
using CellView = engine::Amf3TableReader::Cell;

// One table cell as the bundle carries it: null, a number, a text, a Boolean, or something
// structured (an array or object) that no scalar field can take.
class Cell {
public:
    struct Structured {
        bool operator==(const Structured&) const = default;
    };
    using Value = std::variant<std::monostate, bool, double, std::string, Structured>;

    Cell() = default;
    Cell(std::nullptr_t) {}
    Cell(bool b) : v_(b) {}
    Cell(int i) : v_(static_cast<double>(i)) {}
    Cell(std::int64_t i) : v_(static_cast<double>(i)) {}
    Cell(std::uint32_t i) : v_(static_cast<double>(i)) {}
    Cell(double d) : v_(d) {}
    Cell(std::string s) : v_(std::move(s)) {}
    Cell(const char* s) : v_(std::string(s)) {}
    static Cell structured() {
        Cell c;
        c.v_ = Structured{};
        return c;
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isStructured() const { return std::holds_alternative<Structured>(v_); }
    const Value& value() const { return v_; }
    // The text when the cell is one, else empty.
    const std::string& text() const;
    // The cell as a view, valid while this cell is.
    CellView view() const;

    // Conversions of the row convention. Each throws engine::Error for a structured cell.
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    double toReal() const;
    std::string toText() const;
    bool toBool() const;

    bool operator==(const Cell&) const = default;

private:
    Value v_;
};

// Number rules shared by the conversions.
namespace number {
// A text read as a number: blanks around are ignored, empty gives 0, "0x" prefixes hex,
// anything else that is not wholly a decimal number gives NaN.
double parse(std::string_view text);
// The wrap of toUInt32 for any double.
std::uint32_t wrapToUInt32(double d);
// Truncation toward zero, wrapped to 32 bits; NaN and infinities give 0.
inline std::uint32_t toUInt32(double d) {
    // In range, the cast truncates as the wrap would; NaN fails the test.
    if (d > -1.0 && d < 4294967296.0) return static_cast<std::uint32_t>(d);
    return wrapToUInt32(d);
}
inline std::int32_t toInt32(double d) {
    if (d > -2147483649.0 && d < 2147483648.0) return static_cast<std::int32_t>(d);
    return static_cast<std::int32_t>(wrapToUInt32(d));
}
// The shortest decimal text that reads back as the same number ("5", "0.1", "NaN").
std::string format(double d);
}  // namespace number

// The conversions of the row convention on a cell view; each throws engine::Error for a
// structured cell. Cell's conversions are these.
namespace convert {
double toReal(const CellView& c);
std::int32_t toInt(const CellView& c);
std::uint32_t toUInt(const CellView& c);
bool toBool(const CellView& c);
// The cell's text into `out`, reusing its storage.
void assignText(std::string& out, const CellView& c);
}  // namespace convert

}  // namespace com::data
