/*
 * Hashes a byte span with OpenSSL's one-shot EVP digest and spells the result in hex; the text
 * overload passes its raw bytes to the span one.
 */
#include "engine/codec/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Error.h"

namespace engine {

std::string Md5::hex(std::span<const std::uint8_t> bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), md, &n, EVP_md5(), nullptr) != 1)
        throw Error("Md5: digest failed");
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(std::size_t{n} * 2, '0');
    for (unsigned int i = 0; i < n; ++i) {
        // High nibble first, so the byte 0x3f becomes "3f".
        out[2 * i] = digits[md[i] >> 4];
        out[2 * i + 1] = digits[md[i] & 0xF];
    }
    return out;
}

std::string Md5::hex(std::string_view text) {
    return hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
