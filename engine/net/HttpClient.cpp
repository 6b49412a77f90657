/*
 * Runs HTTP requests through one libcurl multi handle without blocking the caller. Requests funnel
 * into start(), which builds a heap-held Transfer, keeps it in transfers_ by handle and gives curl
 * raw pointers into it. poll() then drives curl, settles completed transfers through finish(), and
 * calls progress and completion callbacks after curl has returned. A request that fails during
 * setup stays in the map marked finished, so its error takes the same route as a reply. cancel()
 * and the destructor use drop(), which releases a transfer without a callback.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Error.h"

namespace engine {

// Curl holds pointers to this object and to its errorBuffer and postData, so it must stay at one
// address while the easy handle lives. The map therefore owns it through a unique_ptr.
struct HttpClient::Transfer {
    Handle id = 0;
    CURL* easy = nullptr;
    bool inMulti = false;
    curl_slist* headers = nullptr;
    std::string url;
    std::string postData;
    bool isPost = false;
    std::function<void(std::uint64_t, std::uint64_t)> onProgress;
    Callback done;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_off_t received = 0;
    curl_off_t total = 0;
    // Starting at -1 makes the first comparison in poll() differ, so a progress handler hears 0 of
    // 0 even before a byte has arrived.
    curl_off_t reportedReceived = -1;
    curl_off_t reportedTotal = -1;

    std::filesystem::path target;
    // Non-empty only while a temporary file exists that still has to be renamed or removed.
    std::filesystem::path temp;
    std::FILE* file = nullptr;
    std::string writeError;

    bool finished = false;  // waiting for its callback
};

namespace {

CURLM* asMulti(void* m) {
    return static_cast<CURLM*>(m);
}

// Curl takes a return value other than the byte count as a failure and ends the transfer with a
// write error. The precise reason is kept in writeError, which finish() prefers over curl's
// general text.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<HttpClient::Transfer*>(user);
    std::size_t n = size * count;
    if (t.file) {
        if (std::fwrite(data, 1, n, t.file) != n) {
            t.writeError = "cannot write " + t.temp.string() + ": " + std::strerror(errno);
            return 0;  // aborts the transfer
        }
    } else {
        t.response.body.insert(t.response.body.end(), data, data + n);
    }
    return n;
}

// Runs inside curl; only notes the values, reported after curl returns.
int onTransferInfo(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto& t = *static_cast<HttpClient::Transfer*>(user);
    t.received = dlNow;
    t.total = dlTotal;
    // A non-zero result would abort the transfer.
    return 0;
}

std::string escape(CURL* easy, const std::string& s) {
    char* e = curl_easy_escape(easy, s.data(), static_cast<int>(s.size()));
    if (!e) throw Error("HttpClient: cannot percent-encode a parameter");
    std::string out = e;
    // The escaped text is allocated by curl, so it must be released with curl_free once copied.
    curl_free(e);
    return out;
}

// Names and values are escaped separately, so a '&' or '=' inside them cannot be taken for a
// separator: {"a b", "1&2"} and {"c", "3"} give a%20b=1%262&c=3.
std::string encodePairs(CURL* easy, const HttpParams& params) {
    std::string out;
    for (const auto& [name, value] : params) {
        if (!out.empty()) out += '&';
        out += escape(easy, name) + "=" + escape(easy, value);
    }
    return out;
}

}  // namespace

std::shared_ptr<HttpClient> HttpClient::create(IoLoop& loop) {
    auto client = std::make_shared<HttpClient>(Key{});
    loop.add(client);
    return client;
}

HttpClient::HttpClient(Key) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("HttpClient: curl_global_init failed");
    multi_ = curl_multi_init();
    if (!multi_) {
        // The destructor does not run when a constructor throws, so the global initialisation is
        // undone here.
        curl_global_cleanup();
        throw Error("HttpClient: curl_multi_init failed");
    }
}

HttpClient::~HttpClient() {
    *alive_ = false;
    // Easy handles have to leave the multi handle before it is cleaned up, and unfinished
    // downloads lose their temporary files here.
    for (auto& [id, t] : transfers_) drop(*t);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
}

HttpClient::Handle HttpClient::get(const std::string& url, HttpParams query, Callback done, long timeoutMs) {
    HttpRequest r;
    r.url = url;
    r.query = std::move(query);
    r.timeoutMs = timeoutMs;
    return send(std::move(r), std::move(done));
}

HttpClient::Handle HttpClient::postForm(const std::string& url, HttpParams form, Callback done,
                                        long timeoutMs) {
    HttpRequest r;
    r.method = HttpRequest::Method::Post;
    r.url = url;
    r.form = std::move(form);
    r.timeoutMs = timeoutMs;
    return send(std::move(r), std::move(done));
}

HttpClient::Handle HttpClient::send(HttpRequest request, Callback done) {
    // The empty path marks a request whose body is collected in memory.
    return start(std::move(request), std::move(done), {});
}

HttpClient::Handle HttpClient::download(HttpRequest request, std::filesystem::path target, Callback done) {
    // An empty target would otherwise be treated as an in-memory request and nothing would be
    // saved.
    if (target.empty()) throw Error("HttpClient.download: empty target path");
    return start(std::move(request), std::move(done), std::move(target));
}

HttpClient::Handle HttpClient::start(HttpRequest request, Callback done, std::filesystem::path target) {
    auto owned = std::make_unique<Transfer>();
    Transfer& t = *owned;
    t.id = nextHandle_++;
    t.done = std::move(done);
    t.onProgress = std::move(request.onProgress);
    t.target = std::move(target);
    // Stored before anything can fail, so poll() also finds a refused request. The reference t
    // stays valid because moving the unique_ptr does not move the Transfer.
    transfers_.emplace(t.id, std::move(owned));

    // A request that cannot start is answered with its error on the next poll.
    auto refuse = [&](std::string why) {
        t.response.error = std::move(why);
        t.finished = true;
        if (t.easy) curl_easy_cleanup(t.easy);
        // With a null handle, poll() cannot match this transfer to a curl message and drop() does
        // not clean it up twice.
        t.easy = nullptr;
        return t.id;
    };

    t.easy = curl_easy_init();
    if (!t.easy) return refuse("curl_easy_init failed");
    // A line break would end the Content-Type line early and turn the rest into further headers.
    if (request.contentType.find_first_of("\r\n") != std::string::npos) {
        return refuse("content type holds a line break");
    }

    t.url = request.url;
    if (!request.query.empty()) {
        // An address that already has a query is extended: /a?x=1 with y=2 becomes /a?x=1&y=2,
        // while /a becomes /a?y=2.
        t.url += (t.url.find('?') == std::string::npos ? '?' : '&');
        t.url += encodePairs(t.easy, request.query);
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so a reply cannot lead the request to another
    // scheme.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Curl calls the transfer info function only when progress reporting is switched on.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (request.timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, request.timeoutMs);

    if (request.method == HttpRequest::Method::Post) {
        t.isPost = true;
        std::string type;
        if (request.body.empty()) {
            t.postData = encodePairs(e, request.form);
            type = "application/x-www-form-urlencoded";
        } else {
            t.postData.assign(request.body.begin(), request.body.end());
            type = request.contentType;
        }
        t.headers = curl_slist_append(t.headers, ("Content-Type: " + type).c_str());
        // An empty Expect header stops curl from adding "Expect: 100-continue" and waiting for the
        // server's go-ahead before it sends a larger body.
        t.headers = curl_slist_append(t.headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        // The explicit size lets the body hold zero bytes; without it curl would measure the data
        // as a C string.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postData.size()));
        // Curl does not copy this data, so postData must stay unchanged until the transfer ends.
        // Setting it also turns the request into a POST.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postData.data());
    }

    if (!t.target.empty()) {
        std::error_code ec;
        auto dir = t.target.parent_path();
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
        if (ec) return refuse("cannot create folder " + dir.string() + ": " + ec.message());
        // The temporary file sits in the target's own folder so that the later rename stays on one
        // file system. For maps/a.bin the pattern is maps/.a.bin.part-XXXXXX, and mkstemp replaces
        // the X characters in place.
        std::string pattern = (dir / ("." + t.target.filename().string() + ".part-XXXXXX")).string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) return refuse("cannot create " + pattern + ": " + std::strerror(errno));
        t.temp = pattern;
        t.file = ::fdopen(fd, "wb");
        if (!t.file) {
            ::close(fd);
            std::filesystem::remove(t.temp, ec);
            return refuse("cannot open " + t.temp.string());
        }
    }

    if (curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK) return refuse("curl_multi_add_handle failed");
    t.inMulti = true;
    return t.id;
}

namespace {

// Closes a download file; on success it takes the target's place, otherwise it goes.
std::string settleDownload(HttpClient::Transfer& t, bool keep) {
    std::string problem;
    if (t.file) {
        // The data is forced to disk before the rename, so the target name is not given to a file
        // whose content is still only in memory.
        bool flushed = std::fflush(t.file) == 0 && ::fsync(::fileno(t.file)) == 0;
        // Closing can report a late write error, so it counts towards the result too.
        if (std::fclose(t.file) != 0) flushed = false;
        t.file = nullptr;
        if (keep && !flushed) problem = "cannot write " + t.temp.string() + ": " + std::strerror(errno);
    }
    if (t.temp.empty()) return problem;
    std::error_code ec;
    if (keep && problem.empty()) {
        // The rename replaces an existing target in one step; until then the old file stays
        // untouched.
        std::filesystem::rename(t.temp, t.target, ec);
        if (!ec) {
            t.temp.clear();
            return {};
        }
        problem = "cannot move the download to " + t.target.string() + ": " + ec.message();
    }
    std::filesystem::remove(t.temp, ec);
    // With file and temp both cleared, a second call does nothing. Cancelling a finished download
    // that still awaits its callback therefore leaves the saved target in place.
    t.temp.clear();
    return problem;
}

}  // namespace

// Called from poll() for a transfer that curl reports as done. It fills in the response and
// releases the curl objects but leaves the entry in the map, so the caller's loop over transfers_
// stays valid.
void HttpClient::finish(Transfer& t, int code) {
    curl_multi_remove_handle(asMulti(multi_), t.easy);
    t.inMulti = false;
    HttpResponse& r = t.response;
    // The status and size must be read before the easy handle is cleaned up.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    curl_off_t size = 0;
    // The last progress call may come before the last bytes, so the final count is taken from
    // curl.
    if (curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &size) == CURLE_OK) t.received = size;
    if (code != CURLE_OK) {
        r.curlCode = code;
        r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // The most specific text wins: the local write error, then curl's message for this
        // transfer, then the general text for the code.
        r.error = !t.writeError.empty()   ? t.writeError
                  : t.errorBuffer[0] != 0 ? std::string(t.errorBuffer)
                                          : std::string(curl_easy_strerror(static_cast<CURLcode>(code)));
    }
    if (!t.target.empty()) {
        // A 404 is a successful transfer to curl, so the status is tested as well. Such a download
        // ends with "HTTP status 404: ... not saved", whereas an in-memory request keeps its body
        // and an empty error.
        bool keep = code == CURLE_OK && r.status >= 200 && r.status < 300;
        std::string problem = settleDownload(t, keep);
        if (!problem.empty()) {
            // settleDownload() reports a problem only when keep is true, so this does not
            // overwrite a transfer error.
            r.error = problem;
        } else if (!keep && r.error.empty()) {
            r.error = "HTTP status " + std::to_string(r.status) + ": " + t.target.string() + " not saved";
        }
    }
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    t.finished = true;
}

void HttpClient::drop(Transfer& t) {
    if (t.easy) {
        if (t.inMulti) curl_multi_remove_handle(asMulti(multi_), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        t.inMulti = false;
    }
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    if (!t.target.empty()) settleDownload(t, false);
}

bool HttpClient::cancel(Handle handle) {
    auto it = transfers_.find(handle);
    if (it == transfers_.end()) return false;
    drop(*it->second);
    transfers_.erase(it);
    return true;
}

void HttpClient::poll() {
    if (transfers_.empty()) return;
    // The copy keeps the flag readable after a callback has destroyed the client; members may be
    // touched again only while it is true.
    auto alive = alive_;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& [id, t] : transfers_) {
            if (t->easy == msg->easy_handle) {
                // The result code is passed by value because msg is no longer valid once finish()
                // removes the handle from the multi handle.
                finish(*t, msg->data.result);
                break;
            }
        }
    }

    // Callbacks may send, cancel or drop the client, so each one looks its transfer up afresh.
    std::vector<Handle> ids;
    ids.reserve(transfers_.size());
    for (auto& [id, t] : transfers_) ids.push_back(id);
    for (Handle id : ids) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        Transfer& t = *it->second;
        // Progress is reported only when a number has changed. This pass comes first, so the final
        // count arrives before the completion callback.
        if (!t.onProgress || (t.received == t.reportedReceived && t.total == t.reportedTotal)) continue;
        t.reportedReceived = t.received;
        t.reportedTotal = t.total;
        // A copy is called, because cancelling the request inside the callback destroys the stored
        // function.
        auto cb = t.onProgress;
        cb(static_cast<std::uint64_t>(t.received), static_cast<std::uint64_t>(t.total));
        if (!*alive) return;
    }
    for (Handle id : ids) {
        auto it = transfers_.find(id);
        if (it == transfers_.end() || !it->second->finished) continue;
        // The transfer leaves the map before its callback runs. The response then outlives even
        // the client, and a cancel() of the same handle inside the callback returns false.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        if (t->done) t->done(t->response);
        if (!*alive) return;
    }
}

bool HttpClient::busy() const {
    // Also true for finished or refused requests whose callback is still due.
    return !transfers_.empty();
}

}  // namespace engine
