// The encrypted store's item reader: any file in an item's place reads as damaged or unreadable, never
// as a value, and never crashes.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/store/SecureStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    static engine::SecureStore store(folder);
    {
        std::ofstream out(store.itemPath("item"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto item = store.read("item");
    // Without the key nobody can seal an item, so no input of the fuzzer can open as a value.
    if (item.status == engine::StoreItem::Status::Ok) std::abort();
    return 0;
}
