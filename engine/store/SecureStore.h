#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreItem.h"
#include "engine/store/StoreResult.h"

namespace engine {

// An encrypted key-value store in one folder: each item is its own file, sealed with
// XChaCha20-Poly1305 under a random per-install key kept in the folder's key file (mode 0600).
// The item name is bound into each seal, so a file renamed to another item does not open.
class SecureStore {
public:
    static constexpr const char* kKeyFileName = "store.key";

    // Opens the folder, creating it and the key on first use. Throws engine::Error when the key file
    // cannot be made or read, or has the wrong size (never replaced here: that would lose every item;
    // moveAsideUnopenable keeps it before a new store starts).
    explicit SecureStore(std::filesystem::path folder);
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    StoreItem read(std::string_view name) const;
    // Replaces the item atomically: the old value stays until the new one is on disk.
    StoreResult write(std::string_view name, std::span<const std::uint8_t> bytes);
    StoreResult write(std::string_view name, std::string_view text) {
        return write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    // Removing a missing item succeeds.
    StoreResult remove(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }
    // The file of an item; throws engine::Error for a name that cannot be stored (empty or too long).
    std::filesystem::path itemPath(std::string_view name) const;

    // Renames a file (or folder) out of the way under a fresh name "<path>.<tag>-<time>-<random>",
    // without probing for a free one; returns the new path, or empty with `error` set.
    static std::filesystem::path moveAside(const std::filesystem::path& path, std::string_view tag,
                                           std::string& error);
    // After the folder failed to open: moves aside what stood in the way (a file where the folder
    // belongs, or a key file that cannot be used), so that opening again starts a new store while the
    // old bytes are kept. Returns where they went, or empty when nothing could be moved.
    static std::filesystem::path moveAsideUnopenable(const std::filesystem::path& folder, std::string& error);

private:
    void loadOrCreateKey();

    std::filesystem::path folder_;
    std::array<std::uint8_t, 32> key_{};
};

}  // namespace engine
