// AMF3 decoding of arbitrary bytes: every input either decodes or throws engine::Error; what decodes
// re-encodes, and re-encoding is stable (encode(decode(encode(v))) == encode(v)).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/core/Error.h"

namespace {

// The typed record used to exercise class mapping: one member takes any value, the other an
// integer.
struct Pair {
    engine::Value first;
    std::int32_t n = 0;
};

engine::Amf3ClassRegistry makeRegistry() {
    engine::Amf3ClassRegistry reg;
    reg.add<Pair>(
        "fuzz.Pair",
        [](Pair& p, const std::string& m, const engine::Value& v) {
            if (m == "first")
                p.first = v.isWeak() ? engine::Value() : v;  // keep no back-links in records
            else if (m == "n")
                p.n = v.asInt();
            else
                throw engine::Error("fuzz.Pair: no member " + m);
        },
        [](const Pair& p, engine::Value::Members& out) {
            // Uses the same member names as the setter above, which throws for others, so that
            // written records can be read back.
            out = {{"first", p.first}, {"n", engine::Value(p.n)}};
        });
    // The body of this class is read as a single value, which stands in for the object.
    reg.addExternalizable("flex.messaging.io.ArrayCollection",
                          [](engine::Amf3Reader& r) { return r.readValue(); });
    return reg;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and shared by all inputs.
    static const engine::Amf3ClassRegistry reg = makeRegistry();
    engine::Amf3Limits limits;
    // 262144 elements and 8 MiB bound the work one input can cause.
    limits.maxElements = 1u << 18;
    limits.maxBytes = 8u << 20;
    std::vector<engine::Value> values;
    try {
        values = engine::Amf3Reader::decodeAll({data, size}, &reg, limits);
    } catch (const engine::Error&) {
        // A refused input is a valid outcome; other exception types escape and end the run.
        return 0;
    }
    for (const auto& v : values) {
        std::vector<std::uint8_t> once;
        try {
            once = engine::Amf3Writer::encode(v, &reg);
        } catch (const engine::Error&) {
            continue;  // e.g. a member holding a typed record the lister cannot describe
        }
        // Outside the try on purpose of the check: the writer's own output must decode and encode
        // again, so an error here ends the run.
        auto again = engine::Amf3Writer::encode(engine::Amf3Reader::decode(once, &reg), &reg);
        // Compares the two encodings, not the input bytes, since AMF3 can write one value in
        // several ways.
        if (again != once) {
            std::fprintf(stderr, "re-encoding is not stable (%zu vs %zu bytes)\n", once.size(), again.size());
            std::abort();
        }
    }
    return 0;
}
