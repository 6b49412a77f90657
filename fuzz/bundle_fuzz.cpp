// The data bundle decoder into the tables: every input either decodes or throws engine::Error.
// The first byte chooses the form: odd, the rest is the inflated entry stream (the harness deflates
// it, so mutations reach the entries and the AMF3 tables); even, the rest is the file as it is.
#include <cstdint>
#include <span>

#include "client/game/data/DataDecompress.h"
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        game::data::DataDecompress::ShopDataType = "diamond_shop";
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    engine::ByteArray file = (data[0] & 1) ? engine::ByteArray(engine::Zlib::deflate(rest, 1))
                                           : engine::ByteArray(rest.data(), rest.size());
    game::data::DataDecompress::resetTables();
    try {
        game::data::DataDecompress::instance()->decompress(file);
    } catch (const engine::Error&) {
    }
    return 0;
}
