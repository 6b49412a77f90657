/*
 * Turns asset paths into packaged files, keeps the list of updated files and resolves storage
 * paths, all through static state. conver joins each path with the packaged folder once and caches
 * the result, so the folders must be set before a path is first asked for. Updates do not alter
 * what conver returns; addUpdate hands them to the asset managers as overrides.
 */
#include "client/game/utils/ConverURL.h"

#include "client/UpdateList.h"

#include <cstdio>

#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "engine/core/Error.h"

namespace game::utils {

std::map<std::string, std::filesystem::path>& ConverURL::cache() {
    static std::map<std::string, std::filesystem::path> files;
    return files;
}

std::filesystem::path ConverURL::packagedFolder() {
    return assetFolder.empty() ? applicationFolder / AssetsRoot : assetFolder;
}

const std::filesystem::path& ConverURL::conver(const std::string& path) {
    auto& files = cache();
    auto it = files.find(path);
    // Map entries do not move when others are added, so the returned reference stays good until
    // reset clears the cache.
    if (it == files.end()) it = files.emplace(path, packagedFolder() / path).first;
    return it->second;
}

void ConverURL::addUpdate(const std::string& fileName, const std::filesystem::path& file) {
    update_dic[fileName] = file;
    if (auto m = manager::AssetMgr::existing()) m->addOverride(fileName, file.string());
    if (auto m = manager::BattleAssets::existing()) m->addOverride(fileName, file.string());
}

void ConverURL::clearUpdates() {
    update_dic.clear();
    if (auto m = manager::AssetMgr::existing()) m->clearOverrides();
    if (auto m = manager::BattleAssets::existing()) m->clearOverrides();
}

bool ConverURL::isSafeRelativePath(std::string_view path) {
    return UpdateList::isSafeRelativePath(path);
}

std::filesystem::path ConverURL::storageFile(std::string_view path) {
    // The check must come before the join: an absolute path would replace storageFolder, and ".."
    // could lead out of it.
    if (!isSafeRelativePath(path)) throw engine::Error("storage path '" + std::string(path) + "' is refused");
    if (storageFolder.empty())
        throw engine::Error("storage path '" + std::string(path) + "': no storage folder");
    return storageFolder / std::filesystem::path(std::string(path));
}

std::string ConverURL::encodePath(std::string_view path) {
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Four bytes hold the percent sign, two hex digits and the closing null. A space
            // becomes %20.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

void ConverURL::reset() {
    AssetsRoot.clear();
    down_url.clear();
    down_list.clear();
    clearUpdates();
    cache().clear();
    applicationFolder = ".";
    assetFolder.clear();
    storageFolder.clear();
}

}  // namespace game::utils
