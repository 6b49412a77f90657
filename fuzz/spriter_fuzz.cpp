// Spriter animations in both forms: SCML text (first byte even) and the pre-parsed AMF3 object (first
// byte odd). Every input gives an animation map or an engine::Error.
#include <cstdint>
#include <pugixml.hpp>

#include "client/spriter/AnimationSet.h"
#include "client/spriter/core/SpriterAliases.h"
#include "engine/codec/Amf3Reader.h"
#include "engine/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t* rest = data + 1;
    const std::size_t n = size - 1;
    try {
        if (data[0] & 1) {
            engine::Amf3Limits limits;
            limits.maxElements = 1u << 18;
            limits.maxBytes = 8u << 20;
            const auto registry = spriter::core::SpriterAliases::registry();
            (void)spriter::core::SpriterAliases::toAnimationMap(
                engine::Amf3Reader::decode({rest, n}, registry.get(), limits));
        } else {
            pugi::xml_document doc;
            if (!doc.load_buffer(rest, n)) return 0;
            (void)spriter::AnimationSet::convert(doc);  // generateXML also caches by document
        }
    } catch (const engine::Error&) {
    }
    return 0;
}
