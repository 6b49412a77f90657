#pragma once
#include <cstdint>
#include <vector>

namespace game::data {

// Grows a data bundle to a given size with distinct rows of its tables' shapes, for benchmarks and the
// tests that check a large decode.
class BundleGrower {
public:
    // The bundle grown to about `megabytes` of inflated data: every table but the settings ("config",
    // whose keys are fixed names) copied, each copy with its own values, seeded by `megabytes`.
    static std::vector<std::uint8_t> grow(const std::vector<std::uint8_t>& bundle, int megabytes);
};

}  // namespace game::data
