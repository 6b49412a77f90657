/*
 * Runs an HTTP server on its own thread and answers a game client's web requests from settings and
 * a little shared state. The constructor registers the handlers, binds the port and only then
 * starts the accept loop; the destructor stops that loop and joins it. Handlers run on server
 * threads while setters and getters are called from outside, so replies, update files and recorded
 * callbacks are guarded by one mutex. Store callbacks pass through a queue that takePurchases()
 * empties, and update files are read from the content folder on each request.
 */
#include "devserver/WebServer.h"

#include "engine/core/Log.h"

#include <httplib.h>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "devserver/GuardedHttpServer.h"
#include "engine/codec/Json.h"
#include "engine/codec/Md5.h"
#include "engine/core/Error.h"

namespace devserver {

namespace {
// The path part of a base address ("http://h:1/push/" -> "/push/"), always ending in "/".
// The client's adapter escapes the purchase record once more than the form does (as a URI).
std::string percentDecoded(const std::string& text) {
    // Decodes one level in a single pass: "%2541" becomes "%41", not "A". A "%" without two hex
    // digits after it is copied as it stands, and "+" is not turned into a space.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string pathOf(const std::string& url, const std::string& fallback) {
    auto scheme = url.find("://");
    std::string path = "/";
    if (scheme != std::string::npos) {
        auto slash = url.find('/', scheme + 3);
        if (slash != std::string::npos) path = url.substr(slash);
    } else if (!url.empty() && url[0] == '/') {
        path = url;
    } else {
        path = fallback;
    }
    auto q = path.find_first_of("?#");
    if (q != std::string::npos) path.resize(q);
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// A relative path that stays inside its root: no absolute path, no "..", no empty or hidden tricks.
bool safeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Checks whole segments, so "a..b/c" passes while "a/../c" and "a//c" are refused.
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// A file that cannot be opened reads as an empty string, so callers check for a regular file
// first.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Joins the parsed parameters in the order of the container, sorted by name rather than as sent,
// and does not escape the values again.
std::string query(const httplib::Request& req) {
    std::string q;
    for (const auto& [k, v] : req.params) q += (q.empty() ? "" : "&") + k + "=" + v;
    return q;
}

std::string randomHex(int n) {
    std::random_device rd;
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < n; ++i) s += digits[rd() % 16];
    return s;
}
}  // namespace

// Routes come first because requests may arrive as soon as the loop runs. Binding happens on the
// calling thread, so a failure throws from here before any thread exists, and port_ is final
// before a handler can read it. The settings are held by reference and must outlive this object.
WebServer::WebServer(const DevSettings& settings, int gamePort, int httpPort)
    : settings_(settings),
      gamePort_(gamePort),
      server_(std::make_unique<GuardedHttpServer>(GuardedHttpServer::Limits{
          settings.httpRequestSeconds, settings.httpBodyBytes, settings.httpConnectionsPerClient})) {
    routes();
    if (httpPort == 0) {
        port_ = server_->bind_to_any_port(settings_.host);
        if (port_ <= 0) throw engine::Error("devserver web services: cannot bind " + settings_.host);
    } else {
        if (!server_->bind_to_port(settings_.host, httpPort))
            throw engine::Error("devserver web services: cannot bind " + settings_.host + ":" +
                                std::to_string(httpPort));
        port_ = httpPort;
    }
    server_->widenBacklog();
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Set however the loop ends, even when it returns at once; without it the destructor could
        // wait forever for a server that never reports running.
        done_ = true;
    });
}

WebServer::~WebServer() {
    // stop() only takes once the accept loop runs.
    while (!done_ && !server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_->stop();
    // Joining here keeps the loop's thread from touching members that are about to be destroyed.
    thread_.join();
}

// The wildcard address is for binding, not for connecting, so clients are given loopback instead.
// Takes no lock, which lets callers that already hold mutex_ use it.
std::string WebServer::baseUrl() const {
    std::string host = settings_.host == "0.0.0.0" ? "127.0.0.1" : settings_.host;
    return "http://" + host + ":" + std::to_string(port_) + "/";
}

void WebServer::setVersionReply(std::string reply) {
    std::lock_guard lock(mutex_);
    versionReply_ = std::move(reply);
}

void WebServer::setAssetCheckReply(std::string reply) {
    std::lock_guard lock(mutex_);
    assetReply_ = std::move(reply);
}

// Every path is checked before anything changes, so one bad path throws and leaves the former list
// in force. List and version change under one lock, so updateList() never pairs the new version
// with the old files.
void WebServer::setUpdateFiles(std::vector<std::string> paths, int version) {
    for (const auto& p : paths)
        if (!safeRelative(p)) throw engine::Error("devserver update file '" + p + "': not a relative path");
    std::lock_guard lock(mutex_);
    updateFiles_ = std::move(paths);
    updateVersion_ = version;
}

// Builds the version, the check address, then "path md5" per file, each line ending in CRLF.
// Hashes are computed from the files at each call, so edited content shows up without another
// setUpdateFiles(). The mutex is not recursive: call this without holding it.
std::string WebServer::updateList() const {
    std::lock_guard lock(mutex_);
    std::string out = std::to_string(updateVersion_) + "\r\n" + baseUrl() + "mst/check_assets.php\r\n";
    for (const auto& f : updateFiles_) {
        auto path = std::filesystem::path(settings_.content) / f;
        std::error_code ec;
        // A listed file that is missing from the content folder is left out rather than failing
        // the whole list.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        out += f + " " + engine::Md5::hex(readFile(path)) + "\r\n";
    }
    return out;
}

std::vector<std::string> WebServer::pushRegistrations() const {
    std::lock_guard lock(mutex_);
    return pushes_;
}

std::vector<WebServer::Purchase> WebServer::takePurchases() {
    std::lock_guard lock(mutex_);
    // Swaps in an empty queue under the lock, so each purchase is handed out once, even if a
    // callback arrives meanwhile.
    return std::exchange(purchases_, {});
}

std::vector<std::string> WebServer::payments() const {
    std::lock_guard lock(mutex_);
    return payments_;
}

// The base paths are worked out once, here; later changes to the settings' addresses do not move
// the routes. The asset check and update routes have fixed paths.
void WebServer::routes() {
    auto& s = *server_;
    const std::string web = pathOf(settings_.shared.web_base, "/");
    const std::string push = pathOf(settings_.shared.push_base, "/push/");
    const std::string account = pathOf(settings_.shared.account_base, "/7lorlor/");

    s.Get(web + "ctrl/servers.php", [this](const httplib::Request&, httplib::Response& res) {
        std::string host = settings_.host == "0.0.0.0" ? "127.0.0.1" : settings_.host;
        // No notice: its floating tip would stay over the loading screen of an automatic login.
        res.set_content("Demo|1|" + host + "|" + std::to_string(gamePort_) + "|2|\n", "text/plain");
    });
    s.Get(web + "ctrl/check.php", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        res.set_content(versionReply_, "text/plain");
    });
    s.Post(web + "charge.php", [this](const httplib::Request& req, httplib::Response& res) {
        // An absent field reads as empty, so the checks below treat both alike.
        auto field = [&](const char* k) { return req.has_param(k) ? req.get_param_value(k) : std::string(); };
        bool ok = field("mod") == "callback" && !field("act").empty() &&
                  field("payment_method") == "google_play" && !field("sign").empty();
        Purchase purchase;
        if (ok) {
            try {
                // Decoded once more on top of the form decoding. Data that does not parse, is no
                // object or lacks a text productId turns the reply into "fail"; the catch keeps a
                // parse error from leaving the handler.
                auto data = engine::Json::parse(percentDecoded(field("data")), "purchase data");
                ok = data.is_object() && data.contains("productId") && data["productId"].is_string();
                if (ok) purchase.productId = data["productId"].get<std::string>();
                if (ok && data.contains("developerPayload") && data["developerPayload"].is_string())
                    purchase.orderTag = data["developerPayload"].get<std::string>();
            } catch (const std::exception&) {
                ok = false;
            }
        }
        {
            // Each callback is recorded, refused ones too, with its data still escaped as
            // received. Only an accepted one with an order tag is queued; without a tag the reply
            // is still "success".
            std::lock_guard lock(mutex_);
            payments_.push_back("act=" + field("act") + "&data=" + field("data"));
            if (ok && !purchase.orderTag.empty()) purchases_.push_back(purchase);
        }
        engine::log::info(std::string("devserver: store payment callback ") + (ok ? "accepted" : "refused"));
        res.set_content(ok ? "success" : "fail", "text/plain");
    });
    s.Get(push, [this](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock ends before logging, so slow log output does not hold up other handlers.
            std::lock_guard lock(mutex_);
            pushes_.push_back(query(req));
        }
        engine::log::info("devserver: push registration " + query(req));
        res.set_content("ok", "text/plain");
    });
    // Captures nothing and is copied into the handlers, since they outlive this function.
    auto accountJson = [](httplib::Response& res, const nlohmann::json& j) {
        res.set_content(j.dump(), "application/json");
    };
    s.Get(account + "get_session_id.php", [accountJson](const httplib::Request&, httplib::Response& res) {
        accountJson(res, {{"session_id", randomHex(32)}});
    });
    for (const char* op : {"reg.php", "login.php", "pay_qoz_point.php", "pay_mycard_payment.php",
                           "pay_mycard_ingame.php", "pay_banktransfer.php"}) {
        std::string name = op;
        auto handler = [this, accountJson, name](const httplib::Request& req, httplib::Response& res) {
            // Reports the first gap in this order: with email and password both absent, the answer
            // is {"error":"Missing email"}.
            for (const char* k : {"session_id", "email", "password"})
                if (!req.has_param(k) || req.get_param_value(k).empty()) {
                    accountJson(res, {{"error", std::string("Missing ") + k}});
                    return;
                }
            // baseUrl() has to be called per request: while routes() runs, the port is not bound
            // yet and port_ is still 0.
            if (name == "pay_mycard_payment.php" || name == "pay_banktransfer.php")
                accountJson(res, {{"url", baseUrl() + "pay/demo.html"}});
            else
                accountJson(res, nlohmann::json::object());
        };
        s.Get(account + name, handler);
        // Card numbers and PINs come in the form body, never in the address.
        s.Post(account + name, handler);
    }
    // Any update file overrides the set reply. The client is then sent to the "/update/" route
    // below, where "update.txt" is the list.
    s.Get("/mst/check_assets.php", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        res.set_content(updateFiles_.empty() ? assetReply_ : "update_assets|" + baseUrl() + "update/",
                        "text/plain");
    });
    s.Get("/update/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::string rel = req.matches[1];
        // Generated, and tested before the folder lookup, so a content file of that name at the
        // top level is never served.
        if (rel == "update.txt") {
            res.set_content(updateList(), "text/plain");
            return;
        }
        // An empty content setting must stop here, or the path would be looked up relative to the
        // working directory.
        if (!safeRelative(rel) || settings_.content.empty()) {
            res.status = 404;
            return;
        }
        auto path = std::filesystem::path(settings_.content) / rel;
        std::error_code ec;
        // Both paths are resolved through links before comparing. The "/" added to the root
        // matters: with root "/srv/data", the file "/srv/data2/x" would otherwise match the
        // prefix.
        auto root = std::filesystem::canonical(settings_.content, ec);
        auto real = std::filesystem::canonical(path, ec);
        // A link inside the content folder must not lead out of it.
        if (ec || !std::filesystem::is_regular_file(real, ec) ||
            real.string().compare(0, root.string().size() + 1, root.string() + "/") != 0) {
            res.status = 404;
            return;
        }
        res.set_content(readFile(real), "application/octet-stream");
    });
}

}  // namespace devserver
