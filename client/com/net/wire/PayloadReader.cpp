#include "client/com/net/wire/PayloadReader.h"

#include "engine/core/Error.h"

namespace com::net::wire {

std::string PayloadReader::readUTF() {
    need(2, "string length");
    const std::size_t n = readU16();
    if (n > bytesAvailable()) {
        pos_ -= 2;
        need(n + 2, "string");
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
}

// The texts are engine::ByteArray's: a short payload reads the same whichever buffer holds it.
void PayloadReader::overrun(std::size_t n, const char* what) const {
    throw engine::Error(std::string("ByteArray: reading ") + what + " of " + std::to_string(n) +
                        " bytes at position " + std::to_string(pos_) + " with " +
                        std::to_string(bytesAvailable()) + " left");
}

}  // namespace com::net::wire
