/*
 * Fills a message through its own visitFields(), with values that depend only on the seed and the
 * order of the visits. The callbacks draw from one generator, and objects() sends the filler on
 * into each element, so nested fields continue the same sequence.
 */
#pragma once
#include <cstdint>
#include <string>

#include "client/com/net/DataBase.h"
#include "client/com/net/FieldVisitor.h"
#include "client/com/net/NumberList.h"
#include "client/com/net/ObjectList.h"

namespace catalogue_support {

// Sets every field, nested ones included, to a value that is not the default and fits its width.
// Lists of value objects at the top get `topCount` elements (0: one or two); deeper lists get one or two.
class FieldFiller final : public com::net::FieldVisitor {
public:
    using NumberWidth = com::net::NumberWidth;
    explicit FieldFiller(std::uint32_t seed, std::size_t topCount = 0)
        : state_(seed * 2654435761u + 1), topCount_(topCount) {}
    void number(std::string_view, NumberWidth w, std::int32_t& v) override { v = pick(w); }
    void text(std::string_view, std::string& v) override {
        static const char* const texts[] = {"x", "h\xC3\xA9ros", "\xE5\x90\x8D\xE5\xAD\x97", "a b,c|d"};
        v = texts[next() % 4];
    }
    void numbers(std::string_view, NumberWidth w, com::net::NumberList& l) override {
        l.resize(1 + next() % 3);
        for (std::size_t i = 0; i < l.size(); ++i) l.set(i, pick(w));
    }
    void objects(std::string_view, com::net::ObjectList& l) override {
        // Read before depth_ goes up, so topCount_ applies just to the lists of the visited object
        // itself.
        l.resize(depth_ == 0 && topCount_ > 0 ? topCount_ : 1 + next() % 2);
        ++depth_;
        for (std::size_t i = 0; i < l.size(); ++i) l.at(i)->visitFields(*this);
        --depth_;
    }

private:
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    std::int32_t pick(NumberWidth w) {
        std::uint32_t r = next();
        switch (w) {
            case NumberWidth::u8:
                return static_cast<std::int32_t>(1 + r % 255);
            case NumberWidth::u16:
                return static_cast<std::int32_t>(1 + r % 65535);
            case NumberWidth::i16:
                // The range is -32767 to 32767; a remainder of 32767 would give 0, so it is raised
                // to 1.
                return static_cast<std::int32_t>(r % 65535) - 32767 + (r % 65535 == 32767);
            case NumberWidth::i32:
                break;
        }
        // next() yields 24 bits, and the product spreads them over 32, so negative values occur.
        // The factor is odd, so only r = 0 gives 0.
        std::int32_t v = static_cast<std::int32_t>(r * 2654435761u);
        return v ? v : 1;
    }
    std::uint32_t state_;
    std::size_t topCount_;
    int depth_ = 0;
};

}  // namespace catalogue_support
