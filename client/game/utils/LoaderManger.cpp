/*
 * Fetches single URLs into memory and lists of files into the storage folder, through one HTTP
 * client that setHttp must install first. Each load or download lives in a shared object that its
 * pending request keeps alive, so the caller need not hold it. A download works on one file at a
 * time: next sends the request, and reply checks and saves the body, then moves on or repeats the
 * same file. Failures are counted per file; using up the count ends the whole run and leaves the
 * files already saved in place.
 */
#include "client/game/utils/LoaderManger.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "client/game/common/Config.h"
#include "client/game/data/Val.h"
#include "client/game/utils/ConverURL.h"
#include "engine/codec/Md5.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace game::utils {
namespace {

std::shared_ptr<engine::HttpClient>& client() {
    static std::shared_ptr<engine::HttpClient> http;
    return http;
}

}  // namespace

// Asks the random hook when one is set, otherwise a generator seeded once on first use. Sixteen
// significant digits are written: 0.25 gives 0.25, while a tiny value such as 0.00001 comes out as
// 1e-05.
std::string LoaderManger::randomValue() {
    double r = 0;
    if (LoaderManger::random) {
        r = LoaderManger::random();
    } else {
        static std::mt19937_64 gen{std::random_device{}()};
        r = std::uniform_real_distribution<double>(0, 1)(gen);
    }
    std::ostringstream s;
    s.precision(16);
    s << r;
    return s.str();
}

namespace {

// Throws rather than returning null, so a first request without a client raises the error out of
// load or startLoaderAndSave, not through onError.
std::shared_ptr<engine::HttpClient> requireHttp(const std::string& what) {
    if (!client()) throw engine::Error(what + ": no HTTP client installed");
    return client();
}

// Must be owned by a shared_ptr before start runs, since shared_from_this throws otherwise.
struct LoadAttempt : std::enable_shared_from_this<LoadAttempt> {
    std::string url;
    LoaderManger::DoneFn onDone;
    LoaderManger::ErrorFn onError;
    int failures = 0;

    void start() {
        auto self = shared_from_this();
        requireHttp("load '" + url + "'")->get(url, {}, [self](const engine::HttpResponse& r) {
            self->reply(r);
        });
    }
    void reply(const engine::HttpResponse& r) {
        if (r.ok()) {
            if (onDone) onDone(r.body);
            return;
        }
        // Counts failures, not retries: with kLoadTries at 4, failures 1 to 3 send the request
        // again at once and the fourth reports.
        if (++failures >= LoaderManger::kLoadTries) {
            if (onError) onError("IO error: " + url + (r.error.empty() ? "" : " (" + r.error + ")"));
            return;
        }
        engine::log::warn("IO error: " + url);
        start();
    }
};

// The state of one run: index marks the file in work, failures counts that file's failed tries
// alone, and lastReceived belongs to the request in flight.
struct Download : std::enable_shared_from_this<Download> {
    std::string baseUrl;
    std::vector<LoaderManger::Item> items;
    std::function<void()> onDone;
    LoaderManger::ProgressFn onProgress;
    LoaderManger::ErrorFn onError;
    std::size_t index = 0;
    int failures = 0;
    std::uint64_t lastReceived = 0;

    std::string label() const {
        return "(" + std::to_string(index + 1) + "/" + std::to_string(items.size()) + ")";
    }
    void fail(const std::string& why) {
        if (onError) onError(why);
    }
    void next() {
        // The closing 101 lies above the 100 a finished file reaches, so the receiver can tell the
        // end of the run from the end of a file. It is sent before onDone.
        if (index >= items.size()) {
            if (onProgress) onProgress(101, 0, data::Val::getlange("close_app", common::Config::Device_Lan));
            if (onDone) onDone();
            return;
        }
        const LoaderManger::Item& item = items[index];
        // A bad name would fail the same way each time, so it ends the run before anything is sent
        // and without using up tries.
        if (!ConverURL::isSafeRelativePath(item.name)) {
            fail("update file '" + item.name + "' is refused: not a plain relative path");
            return;
        }
        // A new request, a retry included, counts its bytes from zero; a stale value would make
        // the unsigned difference in progress wrap around.
        lastReceived = 0;
        engine::HttpRequest req;
        req.url = baseUrl + ConverURL::encodePath(item.name);
        req.query = {{"v", LoaderManger::randomValue()}};
        // Weak, because the reply callback below already keeps this object alive for as long as
        // the request needs it.
        std::weak_ptr<Download> weak = weak_from_this();
        req.onProgress = [weak](std::uint64_t received, std::uint64_t total) {
            if (auto self = weak.lock()) self->progress(received, total);
        };
        auto self = shared_from_this();
        requireHttp("download '" + item.name + "'")
            ->send(std::move(req), [self](const engine::HttpResponse& r) { self->reply(r); });
    }
    // Repeated reports of the same byte count are dropped, and an unknown total gives 0 percent.
    // Going from 1024 to 3072 of 4096 bytes in the first of three files reports 75, 2.0 and
    // "(1/3)".
    void progress(std::uint64_t received, std::uint64_t total) {
        if (!onProgress || received == lastReceived) return;
        const double percent = total ? 100.0 * static_cast<double>(received) / static_cast<double>(total) : 0;
        const double kb = static_cast<double>(received - lastReceived) / 1024.0;
        lastReceived = received;
        onProgress(percent, kb, label());
    }
    // Treats a failed request, a wrong MD5 and a failed save alike: each fills why, and an empty
    // why means the file has been saved.
    void reply(const engine::HttpResponse& r) {
        const LoaderManger::Item& item = items[index];
        std::string why;
        if (!r.ok()) {
            why = "download of '" + item.name +
                  "' failed: " + (r.error.empty() ? "status " + std::to_string(r.status) : r.error);
        } else if (!item.md5.empty() && engine::Md5::hex(r.body) != item.md5) {
            why = "download of '" + item.name + "': MD5 " + engine::Md5::hex(r.body) + " is not the listed " +
                  item.md5;
        } else {
            try {
                // save empties what it is given and the response is const, so it gets a copy.
                LoaderManger::Bytes bytes = r.body;
                LoaderManger::save(item.name, bytes);
            } catch (const std::exception& e) {
                why = e.what();
            }
        }
        if (why.empty()) {
            // Six failures on one file still leave the next its full seven tries.
            failures = 0;
            ++index;
            next();
            return;
        }
        if (++failures >= LoaderManger::kDownloadTries) {
            fail(why);
            return;
        }
        engine::log::warn(why + "; trying again");
        // index has not moved, so this requests the same file again, with a new "v" value.
        next();
    }
};

}  // namespace

void LoaderManger::setHttp(std::shared_ptr<engine::HttpClient> http) {
    client() = std::move(http);
}

const std::shared_ptr<engine::HttpClient>& LoaderManger::http() {
    return client();
}

void LoaderManger::load(const std::string& url, DoneFn onDone, ErrorFn onError) {
    auto a = std::make_shared<LoadAttempt>();
    a->url = url;
    a->onDone = std::move(onDone);
    a->onError = std::move(onError);
    a->start();
}

void LoaderManger::startLoaderAndSave(const std::string& baseUrl, std::vector<Item> items,
                                      std::function<void()> onDone, ProgressFn onProgress, ErrorFn onError) {
    // An empty list is done at once, without the progress report of 101.
    if (items.empty()) {
        if (onDone) onDone();
        return;
    }
    auto d = std::make_shared<Download>();
    d->baseUrl = baseUrl;
    d->items = std::move(items);
    d->onDone = std::move(onDone);
    d->onProgress = std::move(onProgress);
    d->onError = std::move(onError);
    d->next();
}

void LoaderManger::startLoaderAndSave(const std::string& baseUrl, const std::vector<std::string>& names,
                                      std::function<void()> onDone, ProgressFn onProgress, ErrorFn onError) {
    std::vector<Item> items;
    // An unlisted name gets an empty MD5, which reply takes as nothing to check.
    for (const auto& n : names) items.push_back({n, listedMd5(n)});
    startLoaderAndSave(baseUrl, std::move(items), std::move(onDone), std::move(onProgress),
                       std::move(onError));
}

// The first matching line wins. Its path runs to the first space and must match whole; the rest is
// the digest, less trailing spaces and carriage returns.
std::string LoaderManger::listedMd5(const std::string& path) {
    for (const auto& line : ConverURL::down_list) {
        const auto blank = line.find(' ');
        if (blank == std::string::npos || line.compare(0, blank, path) != 0 || blank != path.size()) continue;
        std::string md5 = line.substr(blank + 1);
        while (!md5.empty() && (md5.back() == '\r' || md5.back() == ' ')) md5.pop_back();
        return md5;
    }
    return {};
}

void LoaderManger::save(const std::string& path, Bytes& bytes) {
    namespace fs = std::filesystem;
    const fs::path target = ConverURL::storageFile(path);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) throw engine::Error("save '" + path + "': " + ec.message());
    // Written beside the target, so a broken write leaves the old file as it was and the rename
    // stays within one folder.
    fs::path temp = target;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because buffered bytes may fail only when they are flushed.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            throw engine::Error("save '" + path + "': cannot write " + temp.string());
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // A separate code, so that the clean-up does not overwrite the rename error reported
        // below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw engine::Error("save '" + path + "': " + ec.message());
    }
    bytes.clear();
}

}  // namespace game::utils
