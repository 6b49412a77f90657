/*
 * Converts table cells to numbers, integers, Booleans and texts. The convert functions hold the
 * rules and work on a CellView, so a cell straight from the reader and a stored Cell, which first
 * makes a view of itself, give the same results. Integers go through toReal and are then wrapped
 * to 32 bits, and texts go through number::parse. A structured cell ends in an engine::Error that
 * names the wanted type.
 */
#include "client/com/data/Cell.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Error.h"

namespace com::data {

namespace {
// Cell::text returns a reference, so the empty result needs an object that outlives the call.
const std::string kEmpty;

[[noreturn]] void structuredCell(const char* to) {
    throw engine::Error(std::string("table cell: a list or object cannot be read as ") + to);
}
}  // namespace

namespace number {

double parse(std::string_view text) {
    // Plain digits, as most number texts are: their value is exact in a double.
    if (!text.empty() && text.size() <= 15) {
        // Fifteen digits stay below 2^53, so no step rounds. Any other character, even a blank or
        // a sign, leaves the loop early and sends the text to the full parse below.
        std::uint64_t v = 0;
        std::size_t i = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            v = v * 10 + static_cast<unsigned>(text[i++] - '0');
        if (i == text.size()) return static_cast<double>(v);
    }
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0.0;
    // "0x1F" gives 1 * 16 + 15 = 31. A bare "0x" fails the size test and, like a signed "-0x10",
    // becomes NaN at the character check further down.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double v = 0;
        for (char c : text.substr(2)) {
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return std::numeric_limits<double>::quiet_NaN();
            v = v * 16 + d;
        }
        return v;
    }
    // strtod accepts forms a table cell must not ("inf", "nan", hex floats): allow only digits,
    // one sign, one point and an exponent.
    for (char c : text) {
        bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!ok) return std::numeric_limits<double>::quiet_NaN();
    }
    // from_chars reads what strtod reads, but for a leading plus; out of range, strtod gives the
    // infinity or the underflowed value.
    std::string_view digits = text;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        // With the plus removed, from_chars would accept the "-5" of "+-5", so a second sign is
        // refused here.
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            return std::numeric_limits<double>::quiet_NaN();
    }
    double v = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // strtod needs a terminated string, which a view does not promise. "1e999" comes back as
        // infinity.
        std::string s(text);
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        return end == s.c_str() + s.size() ? v : std::numeric_limits<double>::quiet_NaN();
    }
    // The whole text must be used up: "1.2.3" stops at the second point and gives NaN.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

std::uint32_t wrapToUInt32(double d) {
    // The lower bound is -1 because the cast truncates toward zero: -0.5 becomes 0.
    if (d > -1.0 && d < 4294967296.0) return static_cast<std::uint32_t>(d);
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its first argument, so negatives are lifted by 2^32: -1 becomes
    // 4294967295. Above the range, 4294967301 becomes 5.
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::string format(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which to_chars would write as "-0".
    if (d == 0) return "0";
    char buf[64];
    // to_chars picks the shorter of the fixed and exponent forms, so 100000 becomes "1e+05". The
    // longest double fits the buffer easily, hence no error check.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

}  // namespace number

namespace convert {

using Kind = CellView::Kind;

double toReal(const CellView& c) {
    switch (c.kind) {
        case Kind::Null:
            return 0.0;
        case Kind::Bool:
            return c.flag ? 1.0 : 0.0;
        case Kind::Number:
            return c.number;
        case Kind::Text:
            return number::parse(c.text);
        case Kind::Structured:
            break;
    }
    structuredCell("a number");
}

std::int32_t toInt(const CellView& c) {
    // Tested before toReal so that the error says "an integer" and not "a number".
    if (c.kind == Kind::Structured) structuredCell("an integer");
    // The text "4294967295" wraps to -1, and a text that is no number goes through NaN to 0.
    return number::toInt32(toReal(c));
}

std::uint32_t toUInt(const CellView& c) {
    if (c.kind == Kind::Structured) structuredCell("an unsigned integer");
    return number::toUInt32(toReal(c));
}

bool toBool(const CellView& c) {
    switch (c.kind) {
        case Kind::Null:
            return false;
        case Kind::Bool:
            return c.flag;
        case Kind::Number:
            return c.number != 0 && !std::isnan(c.number);
        case Kind::Text:
            // Any non-empty text is true, "0" and "false" included; the text is not parsed.
            return !c.text.empty();
        case Kind::Structured:
            break;
    }
    structuredCell("a Boolean");
}

void assignText(std::string& out, const CellView& c) {
    switch (c.kind) {
        case Kind::Null:
            // A null cell reads as an empty text, not as the word "null".
            out.clear();
            return;
        case Kind::Bool:
            out = c.flag ? "true" : "false";
            return;
        case Kind::Number:
            out = number::format(c.number);
            return;
        case Kind::Text:
            out.assign(c.text);
            return;
        case Kind::Structured:
            break;
    }
    structuredCell("a text");
}

}  // namespace convert

const std::string& Cell::text() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return kEmpty;
}

CellView Cell::view() const {
    CellView c;
    // The case numbers are positions in Cell::Value, so reordering that variant means changing
    // them here. A null cell leaves the view at its default.
    switch (v_.index()) {
        case 0:
            break;
        case 1:
            c.kind = CellView::Kind::Bool;
            c.flag = std::get<bool>(v_);
            break;
        case 2:
            c.kind = CellView::Kind::Number;
            c.number = std::get<double>(v_);
            break;
        case 3:
            c.kind = CellView::Kind::Text;
            // Points into this cell's own string, without a copy.
            c.text = std::get<std::string>(v_);
            break;
        default:
            c.kind = CellView::Kind::Structured;
    }
    return c;
}

double Cell::toReal() const {
    return convert::toReal(view());
}

std::int32_t Cell::toInt() const {
    return convert::toInt(view());
}

std::uint32_t Cell::toUInt() const {
    return convert::toUInt(view());
}

std::string Cell::toText() const {
    std::string out;
    convert::assignText(out, view());
    return out;
}

bool Cell::toBool() const {
    return convert::toBool(view());
}

}  // namespace com::data
