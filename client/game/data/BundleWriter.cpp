/*
 * Converts between tables and bundle bytes in both directions. Writing encodes each table to AMF3,
 * packs the entries one after another and deflates the result; reading inflates, splits and then
 * decodes. The raw halves, pack and split, leave entry data untouched, so entries can be copied
 * without decoding. Entry order and repeated names are kept both ways.
 */
#include "client/game/data/BundleWriter.h"

#include "client/game/data/DataDecompress.h"
#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Zlib.h"
#include "engine/core/Error.h"

namespace game::data {

std::vector<std::uint8_t> BundleWriter::pack(const std::vector<RawEntry>& entries) {
    engine::ByteArray out;
    for (const auto& e : entries) {
        out.writeUTF(e.name);
        // The length field has 32 bits; without this check the cast would wrap, and 4294967296
        // bytes would be recorded as 0.
        if (e.data.size() > 0xFFFFFFFFu) throw engine::Error("bundle entry '" + e.name + "' is too large");
        out.writeU32(static_cast<std::uint32_t>(e.data.size()));
        out.writeBytes(e.data.data(), e.data.size());
    }
    return std::move(out.data());
}

std::vector<std::uint8_t> BundleWriter::write(const std::vector<Entry>& entries, int level) {
    std::vector<RawEntry> raw;
    raw.reserve(entries.size());
    for (const auto& e : entries) raw.push_back({e.name, engine::Amf3Writer::encode(e.rows, nullptr)});
    return engine::Zlib::deflate(pack(raw), level);
}

std::vector<BundleWriter::RawEntry> BundleWriter::split(const std::vector<std::uint8_t>& bundle) {
    engine::ByteArray data(DataDecompress::inflate(bundle));
    std::vector<RawEntry> out;
    // An entry takes at least 6 bytes; the name "vip" with 10 data bytes takes 2 + 3 + 4 + 10 =
    // 19.
    while (data.bytesAvailable() > 0) {
        RawEntry e;
        e.name = data.readUTF();
        std::uint32_t len = data.readU32();
        // Tested before reading so that the error can name the entry.
        if (data.bytesAvailable() < len)
            throw engine::Error("bundle entry '" + e.name + "': data runs past the end of the data");
        e.data = data.readBytes(len);
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<BundleWriter::Entry> BundleWriter::read(const std::vector<std::uint8_t>& bundle) {
    std::vector<Entry> out;
    for (auto& raw : split(bundle)) {
        try {
            out.push_back({raw.name, engine::Amf3Reader::decode(raw.data)});
        } catch (const std::exception& e) {
            // One undecodable entry fails the whole read; the rethrow adds which one it was.
            throw engine::Error("bundle entry '" + raw.name + "': " + e.what());
        }
    }
    return out;
}

}  // namespace game::data
