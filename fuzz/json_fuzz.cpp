// JSON replies from the web services: parse, convert to Value, through AMF3 and back to JSON.
#include <cstdint>
#include <cstdlib>

#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/codec/Json.h"
#include "engine/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::ordered_json j;
    try {
        j = engine::Json::parseOrdered(text, "fuzz");
    } catch (const engine::Error&) {
        return 0;
    }
    try {
        engine::Value v = engine::Json::toValue(j);
        // AMF3 turns ints beyond 29 bits into doubles, so the first trip may change the JSON form of a
        // number; from then on the trip is stable.
        engine::Value once = engine::Amf3Reader::decode(engine::Amf3Writer::encode(v, nullptr));
        engine::Value twice = engine::Amf3Reader::decode(engine::Amf3Writer::encode(once, nullptr));
        if (engine::Json::dump(engine::Json::fromValue(once)) !=
            engine::Json::dump(engine::Json::fromValue(twice)))
            std::abort();
    } catch (const engine::Error&) {
        // nesting beyond the converter's depth limit
    }
    return 0;
}
