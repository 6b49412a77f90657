#pragma once
#include <optional>
#include <string>

namespace devserver {
class World;
}

namespace app {

// The account the client logs in with automatically: kept as "user_data" ("NAME:PASSWORD") in the
// encrypted local store of the storage folder, as the login road itself saves it. The password is
// never printed or logged.
class SavedAccount {
public:
    static constexpr const char* kDemoName = "demo@example.com";

    std::string name;
    std::string password;

    // The stored account, if any (a value without ":" counts as none).
    static std::optional<SavedAccount> load();
    // Lower-cased and trimmed, as the login dialog sends them.
    static SavedAccount normalised(const std::string& name, const std::string& password);
    // Stores it and turns automatic login on; false (with a line on stderr) when the store cannot be
    // written: the account then serves this run only. Throws engine::Error without name or password.
    bool save() const;
    static void enableAutoLogin();

    // A fresh demo account: the fixed name (or "demoN@example.com" when the world holds it already) and a
    // random password of 12 letters and digits.
    static SavedAccount newDemo(devserver::World& world);
    // Makes sure the stand-in server knows the account; true when it had to be created.
    bool ensureOn(devserver::World& world) const;
    // The demo account the world holds already, for a store that lost it: the one with the furthest
    // progress (the latest made among equals), given a new random password. None when the world has none.
    static std::optional<SavedAccount> recoverDemo(devserver::World& world);
};

}  // namespace app
