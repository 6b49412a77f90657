#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace devserver {

// One line per frame for --log-frames: direction, sequence, command, class and fields. Passwords,
// signatures and receipts are masked; undecodable payloads are shown by size only.
class FrameLog {
public:
    static std::string received(int connection, int sequence, int cmd, std::span<const std::uint8_t> payload);
    static std::string sent(int connection, int cmd, std::span<const std::uint8_t> payload);
};

}  // namespace devserver
