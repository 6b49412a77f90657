#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
}

namespace game::utils {

// Plain URL loading and saving: the update list and the update files of the launcher and the first
// loading scene. Requests go through the HTTP client that Main installs (polled on the main loop).
class LoaderManger {
public:
    using Bytes = std::vector<std::uint8_t>;
    using DoneFn = std::function<void(Bytes bytes)>;
    using ErrorFn = std::function<void(const std::string& why)>;
    // percent of this file (101 after the last file), kilobytes since the previous report, label
    using ProgressFn = std::function<void(double percent, double kilobytes, const std::string& label)>;

    // One file to download: its path relative to the asset root and, when the update list gives one,
    // the MD5 the bytes must have.
    struct Item {
        std::string name;
        std::string md5;
    };

    static constexpr int kLoadTries = 4;
    static constexpr int kDownloadTries = 7;

    static void setHttp(std::shared_ptr<engine::HttpClient> http);
    static const std::shared_ptr<engine::HttpClient>& http();
    // The random number of the cache-defeating query value "v".
    inline static std::function<double()> random;
    // A new random number between 0 and 1 as text.
    static std::string randomValue();

    // Loads the URL's bytes; a failure is logged ("IO error: " + url) and retried, the fourth failure
    // calls onError (when given) and ends.
    static void load(const std::string& url, DoneFn onDone, ErrorFn onError = nullptr);
    // Downloads each item in turn into the storage folder, checking its MD5 when it has one. A name that
    // is not a plain relative path ends the download with onError at once; a failed request or a
    // mismatching MD5 is retried, the seventh failure of one name calls onError.
    static void startLoaderAndSave(const std::string& baseUrl, std::vector<Item> items,
                                   std::function<void()> onDone, ProgressFn onProgress, ErrorFn onError);
    // The same for plain names; each takes its MD5 from the update list (down_list of ConverURL) when
    // listed there.
    static void startLoaderAndSave(const std::string& baseUrl, const std::vector<std::string>& names,
                                   std::function<void()> onDone, ProgressFn onProgress, ErrorFn onError);
    // Writes the bytes to the path in the storage folder through a temporary file and a rename, and
    // empties them. Throws engine::Error for an unsafe path or a failed write.
    static void save(const std::string& path, Bytes& bytes);

    // The MD5 the update list gives for a path, empty when unlisted.
    static std::string listedMd5(const std::string& path);
};

}  // namespace game::utils
