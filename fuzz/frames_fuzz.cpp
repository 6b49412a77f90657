// Server frames cut at arbitrary points through the framing and the message catalogue: every input
// either decodes or throws, in its arena as on the heap; a message that decodes re-encodes, and re-encoding
// is stable.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "client/com/net/FrameReader.h"
#include "client/game/net/data/AddCmd.h"
#include "tests/client/net/FailureOf.h"

namespace {

using game::net::data::AddCmd;

// Frames of an unregistered number are decoded as one of the registered classes, so that random
// inputs reach every class of the catalogue, not only the numbers the fuzzer guesses.
const com::net::CommandTable::Entry& entryFor(int cmd) {
    if (const auto* e = AddCmd::getClassByModule(cmd)) return *e;
    const auto& all = AddCmd::cmdData().entries();
    return std::next(all.begin(), static_cast<std::ptrdiff_t>(cmd % all.size()))->second;
}

void decode(const com::net::FrameReader::Frame& frame) {
    const auto& entry = entryFor(frame.cmd);
    auto message = entry.create();
    engine::ByteArray in(frame.payload.data(), frame.payload.size());
    const std::string failed = failureOf([&] { message->deSerialize(in); });
    // The client's decoder (in the message's arena) agrees with the heap decoder, errors included.
    engine::Ptr<com::net::DataBase> inArena;
    if (failureOf([&] { inArena = entry.decode(frame.payload); }) != failed) {
        std::fprintf(stderr, "%s: the arena decoder fails differently\n", std::string(entry.name).c_str());
        std::abort();
    }
    if (!failed.empty()) return;
    const auto once = message->serialize();
    if (inArena->serialize().data() != once.data()) {
        std::fprintf(stderr, "%s: the arena decoder reads other values\n", std::string(entry.name).c_str());
        std::abort();
    }
    auto again = entry.create();
    engine::ByteArray back(once.data());
    again->deSerialize(back);
    if (again->serialize().data() != once.data()) {
        std::fprintf(stderr, "%s: re-encoding is not stable\n", std::string(entry.name).c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (AddCmd::init(), true);
    (void)ready;
    if (size == 0) return 0;
    // The first byte chooses how the stream is cut into arrivals, and whether they are copied or read
    // in place.
    const std::size_t step = 1 + data[0] % 97;
    const bool inPlace = (data[0] / 97) % 2 == 1;
    com::net::FrameReader reader;
    for (std::size_t pos = 1; pos < size; pos += step) {
        const std::span<const std::uint8_t> arrival{data + pos, std::min(step, size - pos)};
        if (inPlace)
            reader.readInPlace(arrival);
        else
            reader.append(arrival);
        while (auto frame = reader.next()) decode(*frame);
    }
    return 0;
}
