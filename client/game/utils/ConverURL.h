#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::utils {

// How an asset path becomes a file, and the lists that tie downloaded update files to packaged ones.
class ConverURL {
public:
    // Folder of the packaged assets inside the application folder.
    inline static std::string AssetsRoot;
    // Base address of update downloads (given by the asset-check service).
    inline static std::string down_url;
    // Update list: "path md5" per file.
    inline static std::vector<std::string> down_list;
    // Updated files: file name (last path part) -> its file in the storage folder.
    inline static std::map<std::string, std::filesystem::path> update_dic;

    // The application folder; the packaged assets lie in applicationFolder / AssetsRoot unless
    // assetFolder names them directly (the asset tree of a build).
    inline static std::filesystem::path applicationFolder = ".";
    inline static std::filesystem::path assetFolder;
    inline static std::filesystem::path storageFolder;

    // The packaged file or folder of an asset path ("ui/", "other", "data/x.dat"); one object per path.
    static const std::filesystem::path& conver(const std::string& path);
    // The folder of the packaged assets.
    static std::filesystem::path packagedFolder();

    // Records an updated file and hands it to the asset managers that exist.
    static void addUpdate(const std::string& fileName, const std::filesystem::path& file);
    static void clearUpdates();

    // A relative path made of plain names: no "..", no "." segment, no empty segment, not absolute,
    // no backslash, no control character.
    static bool isSafeRelativePath(std::string_view path);
    // The file of a relative path in the storage folder; throws engine::Error for an unsafe path.
    static std::filesystem::path storageFile(std::string_view path);
    // Percent-encodes each segment of a relative path (the "/" stay).
    static std::string encodePath(std::string_view path);

    // Forgets every list, the cache and the folders (tests).
    static void reset();

private:
    static std::map<std::string, std::filesystem::path>& cache();
};

}  // namespace game::utils
