#include "app/SavedAccount.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include "client/game/common/Config.h"
#include "client/game/utils/LocalShareManager.h"
#include "devserver/World.h"
#include "engine/core/Error.h"

namespace app {
namespace {

using game::utils::LocalShareManager;

std::string lowerTrimmed(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string demoName(int n) {
    return "demo" + std::to_string(n) + "@example.com";
}

// The fixed demo name or "demoN@example.com".
bool isDemoName(const std::string& account) {
    // The fixed name has no digits and is exactly 4 + 12 = 16 characters long, so the length test
    // below would turn it down.
    if (account == SavedAccount::kDemoName) return true;
    const std::string tail = "@example.com";
    if (account.size() <= 4 + tail.size() || account.compare(0, 4, "demo") != 0 ||
        account.compare(account.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string digits = account.substr(4, account.size() - 4 - tail.size());
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

std::string randomPassword() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    // Both bounds are inclusive: the array holds 36 characters and the closing NUL, so 37 - 2 = 35
    // is the last usable index.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string password;
    for (int i = 0; i < 12; ++i) password += kChars[pick(random)];
    return password;
}

}  // namespace

std::optional<SavedAccount> SavedAccount::load() {
    const engine::Value v = LocalShareManager::getInstance()->get(LocalShareManager::USER_PWD);
    if (!v.isString()) return std::nullopt;
    const std::string& text = v.asString();
    // The first colon parts the two, so a password may contain more of them: "ann:a:b" gives "ann"
    // and "a:b". An empty half on either side counts as no account.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    return SavedAccount{text.substr(0, colon), text.substr(colon + 1)};
}

SavedAccount SavedAccount::normalised(const std::string& name, const std::string& password) {
    return SavedAccount{lowerTrimmed(name), lowerTrimmed(password)};
}

bool SavedAccount::save() const {
    if (name.empty() || password.empty()) throw engine::Error("an account needs a name and a password");
    // The value stays in memory when the write fails, so the automatic login still finds it.
    const bool saved =
        LocalShareManager::getInstance()->save(LocalShareManager::USER_PWD, name + ":" + password);
    if (!saved)
        std::fprintf(stderr,
                     "game: the account could not be saved in the local store; it serves this run only\n");
    enableAutoLogin();
    return saved;
}

void SavedAccount::enableAutoLogin() {
    game::common::Config::forceAutoLogin = true;
    game::common::Config::isAutoLogin = true;
}

SavedAccount SavedAccount::newDemo(devserver::World& world) {
    SavedAccount a;
    a.name = kDemoName;
    // Stops at the first free name: with the fixed name and demo2 taken, the result is demo3.
    for (int n = 2; world.find(a.name); ++n) a.name = demoName(n);
    a.password = randomPassword();
    return a;
}

std::optional<SavedAccount> SavedAccount::recoverDemo(devserver::World& world) {
    const devserver::Player* best = nullptr;
    for (const auto& [account, player] : world.players()) {
        if (!isDemoName(account)) continue;
        if (!best || player.progress > best->progress ||
            (player.progress == best->progress && player.uid > best->uid))
            best = &player;
    }
    if (!best) return std::nullopt;
    // The new password is set on the world's player and saved there too, so the returned pair
    // matches what the server holds.
    SavedAccount a{best->account, randomPassword()};
    world.find(a.name)->setPassword(a.password);
    world.save();
    return a;
}

bool SavedAccount::ensureOn(devserver::World& world) const {
    if (world.find(name)) return false;
    // False also covers a world that refused the account, not only one that had it already.
    if (!world.create(name, password)) return false;
    world.save();
    return true;
}

}  // namespace app
