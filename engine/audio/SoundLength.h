#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace engine::sound {

// Play length in milliseconds read from WAV, OGG (Vorbis, Opus) or MP3 headers, without decoding.
// Empty when the bytes are none of these or are cut short.
std::optional<double> lengthFromHeaders(std::span<const std::uint8_t> bytes);

std::optional<double> wavLength(std::span<const std::uint8_t> bytes);
std::optional<double> oggLength(std::span<const std::uint8_t> bytes);
std::optional<double> mp3Length(std::span<const std::uint8_t> bytes);

}  // namespace engine::sound
