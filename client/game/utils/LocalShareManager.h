#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Value.h"

namespace engine {
class SecureStore;
}

namespace game::utils {

// The values that survive a restart: one map, stored AMF3-encoded as the item "dwenro_data" of the
// encrypted store in the storage folder. Read once; every change is written through at once.
class LocalShareManager {
public:
    static constexpr const char* ITEM = "dwenro_data";
    static constexpr const char* USER_PWD = "user_data";
    static constexpr const char* SOUND = "sound_data";
    static constexpr const char* CHARGE = "charge_data";
    static constexpr const char* SERVER = "server_list_data";
    static constexpr const char* BEAST_BATTLE = "beast_battle";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* MAIL = "mail";
    static constexpr const char* PAY_DEVICE = "pay_device";  // followed by the device code
    static constexpr const char* SESSION = "a_qoz";
    static constexpr const char* FB_PASS = "1";

    // The one store of the process; the first call opens the store folder and reads the item.
    static std::shared_ptr<LocalShareManager> getInstance();
    // The folder of the encrypted store: "store" in the storage folder unless set.
    static std::filesystem::path folder();
    inline static std::filesystem::path storeFolder;

    // Opens the store in folder().
    LocalShareManager();
    explicit LocalShareManager(std::filesystem::path folder);
    ~LocalShareManager();
    LocalShareManager(const LocalShareManager&) = delete;
    LocalShareManager& operator=(const LocalShareManager&) = delete;

    // The stored value, undefined when the key is absent.
    engine::Value get(const std::string& key) const;
    // Stores the value and writes the map; false when the write failed (the value stays in memory).
    bool save(const std::string& key, engine::Value value);
    // Removes the key (nothing when absent) and writes the map; false when the write failed.
    bool clear(const std::string& key);
    // Writes the whole map; false (and a warning) when the write failed.
    bool flush();
    // Has the mail controller store its read list (through the hook it installs).
    void cacheSaveData();
    // Installed by the mail controller: stores its read-mail list.
    inline static std::function<void()> saveMailList;

    // Set when the store or its item could not be read at start: where the bytes were kept and why.
    const std::optional<std::string>& damage() const { return damage_; }
    // What the player is told once when damage() is set.
    static constexpr const char* DAMAGE_NOTICE =
        "The game data saved on this device could not be read. It was kept aside and a new save begins.";

private:
    void read();
    void keepAside(const std::string& why, const char* tag);
    void noteDamage(const std::string& what);

    std::unique_ptr<engine::SecureStore> store_;
    std::string openError_;
    engine::Value map_;
    std::optional<std::string> damage_;
};

}  // namespace game::utils
