// The encrypted store's item reader: any file in an item's place reads as damaged or unreadable, never
// as a value, and never crashes. The folder holds the key alone between runs and goes at exit.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/store/SecureStore.h"

namespace {
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / ("fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder(), ec);
        });
        return p;
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SecureStore store(folder());
    {
        std::ofstream out(store.itemPath("item"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto item = store.read("item");
    // Without the key nobody can seal an item, so no input of the fuzzer can open as a value.
    if (item.status == engine::StoreItem::Status::Ok) std::abort();
    // What the read moved aside is dropped, so that the folder stays small and each read alike.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ec))
        if (entry.path().filename() != engine::SecureStore::kKeyFileName)
            std::filesystem::remove(entry.path(), ec);
    return 0;
}
