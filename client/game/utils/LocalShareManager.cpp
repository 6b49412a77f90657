/*
 * Keeps a key-value map in memory and writes it whole to one item of the store. The constructor
 * opens the store and loads the map; save and clear change the map first and then flush it. Data
 * that cannot be opened or decoded is put aside where possible and noted in damage_, and the map
 * starts empty. Without a store the object still works in memory, and flush returns false.
 */
#include "client/game/utils/LocalShareManager.h"

#include <exception>
#include <system_error>

#include "client/com/singleton/Singleton.h"
#include "client/game/utils/ConverURL.h"
#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/core/Log.h"
#include "engine/store/SecureStore.h"

namespace game::utils {

std::shared_ptr<LocalShareManager> LocalShareManager::getInstance() {
    return com::singleton::Singleton::getInstance<LocalShareManager>();
}

// storeFolder is taken as it stands when set. Otherwise a storage folder "data" gives
// "data/store", and an empty one gives "./store".
std::filesystem::path LocalShareManager::folder() {
    if (!storeFolder.empty()) return storeFolder;
    return (ConverURL::storageFolder.empty() ? std::filesystem::path(".") : ConverURL::storageFolder) /
           "store";
}

LocalShareManager::LocalShareManager() : LocalShareManager(folder()) {}

// map_ starts as an object, not undefined, so get and save work even when no store opens.
LocalShareManager::LocalShareManager(std::filesystem::path folder) : map_(engine::Value::object()) {
    try {
        store_ = std::make_unique<engine::SecureStore>(folder);
    } catch (const std::exception& e) {
        // What cannot be opened is kept aside and a new store starts, rather than none for good.
        std::string error;
        const auto aside = engine::SecureStore::moveAsideUnopenable(folder, error);
        noteDamage(std::string(e.what()) +
                   (aside.empty() ? "; not moved: " + error : "; kept as " + aside.string()));
        engine::log::error("local store: " + *damage_);
        try {
            // A second try is made only once the old folder is out of the way. If it fails too,
            // openError_ keeps the reason for flush to report.
            if (!aside.empty()) store_ = std::make_unique<engine::SecureStore>(folder);
        } catch (const std::exception& again) {
            openError_ = again.what();
        }
        if (!store_) {
            if (openError_.empty()) openError_ = e.what();
            engine::log::warn("local store: " + openError_);
            return;
        }
    }
    read();
}

// Defined here, where SecureStore is a complete type: unique_ptr needs that to delete it, and the
// header only declares it.
LocalShareManager::~LocalShareManager() = default;

// Replaces map_ only after a full decode to an object; on every other path the empty map stays. A
// missing item is a normal first start and notes no damage.
void LocalShareManager::read() {
    if (!store_) return;
    engine::StoreItem item = store_->read(ITEM);
    switch (item.status) {
        case engine::StoreItem::Status::Missing:
            return;
        case engine::StoreItem::Status::Unreadable:
            // Kept aside too: the next write would otherwise replace it unread.
            keepAside(item.message, "unreadable");
            return;
        case engine::StoreItem::Status::Damaged:
            // No keepAside here: for this status the bytes are reported as already kept aside.
            noteDamage(item.message);
            engine::log::error("local store: '" + std::string(ITEM) +
                               "' damaged, kept aside: " + item.message);
            return;
        case engine::StoreItem::Status::Ok:
            break;
    }
    try {
        engine::Value v = engine::Amf3Reader::decode(item.bytes);
        if (v.isObject()) {
            map_ = std::move(v);
            return;
        }
        keepAside(std::string("holds ") + v.kindName() + ", not an object", "undecodable");
    } catch (const std::exception& e) {
        keepAside(e.what(), "undecodable");
    }
}

void LocalShareManager::keepAside(const std::string& why, const char* tag) {
    std::string error;
    const auto aside = engine::SecureStore::moveAside(store_->itemPath(ITEM), tag, error);
    const std::string what = why + (aside.empty() ? "; not moved: " + error : "; kept as " + aside.string());
    noteDamage(what);
    engine::log::error("local store: '" + std::string(ITEM) + "' " + tag + ": " + what);
}

void LocalShareManager::noteDamage(const std::string& what) {
    // Appends rather than replaces, so trouble with the folder and later trouble with the item
    // both stay in the text.
    damage_ = damage_ ? *damage_ + "; " + what : what;
}

engine::Value LocalShareManager::get(const std::string& key) const {
    const engine::Value* v = map_.asObject().find(key);
    return v ? *v : engine::Value();
}

// The map changes before the write, so get returns the new value even when this returns false, and
// the next flush that succeeds writes it.
bool LocalShareManager::save(const std::string& key, engine::Value value) {
    map_.asObject().set(key, std::move(value));
    return flush();
}

bool LocalShareManager::clear(const std::string& key) {
    map_.asObject().remove(key);
    return flush();
}

bool LocalShareManager::flush() {
    if (!store_) {
        engine::log::warn("local store: not written, the store did not open: " + openError_);
        return false;
    }
    try {
        // Encoding may throw as well as the write; both end in a warning and false, never in an
        // exception for the caller.
        const auto bytes = engine::Amf3Writer::encode(map_, nullptr);
        const engine::StoreResult r = store_->write(ITEM, bytes);
        if (r) return true;
        engine::log::warn("local store: write failed: " + r.error);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("local store: write failed: ") + e.what());
    }
    return false;
}

void LocalShareManager::cacheSaveData() {
    if (saveMailList) saveMailList();
}

}  // namespace game::utils
