/*
 * Writes one edition's service addresses, data names and language into static fields of other
 * classes, then lets the shared Android start run. The settings are written while the base-class
 * argument is evaluated, so they are in place before any base constructor code runs. The URL
 * helpers cut the configured bases down to the form each consumer needs: closed by a slash, origin
 * only, or bare host.
 */
#include "client/GameStartGoogle_En.h"

#include "client/GameStartLoader.h"
#include "client/Main.h"
#include "client/com/langue/WordFilter.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/utils/ConverURL.h"
#include "client/sdk/DAndroidHttpServer.h"
#include "client/sdk/HttpServerList.h"
#include "client/sdk/PushNotifications.h"
#include "engine/anim/Juggler.h"
#include "engine/app/Application.h"

using game::common::Config;

namespace {

// Paths are appended straight to the result, so it has to end in a slash; an empty base becomes
// "/".
std::string withSlash(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

// "http://host:port" of an address.
std::string originOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    return url.substr(0, url.find('/', start));
}

std::string hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    std::string authority = originOf(url).substr(scheme == std::string::npos ? 0 : scheme + 3);
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

GameStartGoogle_En::GameStartGoogle_En(engine::Application& app)
    : GameStartAndroidBase(applyEdition(app), Config::google_en, "DGoogleENDevice") {}

engine::Application& GameStartGoogle_En::applyEdition(engine::Application& app) {
    editionSettings();
    return app;
}

// Calling this again puts the game server's host and port back to the defaults, even if another
// server was selected since.
void GameStartGoogle_En::editionSettings() {
    sdk::HttpServerList::ServerListAddress = withSlash(settings.web_base) + "ctrl/servers.php";
    sdk::HttpServerList::VervionCheckAddress = withSlash(settings.web_base) + "ctrl/check.php";
    sdk::PushNotifications::PushAddress = settings.push_base;
    // The device's token comes as an event on the next frame, as a phone's notifier delivers it.
    sdk::PushNotifications::subscribe = [](const std::vector<std::string>&) {
        auto* main = Main::current();
        if (!main || !com::view::ViewRuntime::hasJuggler()) return;
        // The token is read now but delivered later; the weak pointer lets the call lapse if the
        // instance is gone by then.
        std::weak_ptr<sdk::PushNotifications> weak = sdk::PushNotifications::getInstance();
        com::view::ViewRuntime::juggler().delayCall(
            [weak, token = main->app().device().pushToken()] {
                if (auto push = weak.lock()) push->onToken(token);
            },
            0);
    };
    sdk::DAndroidHttpServer::server_url = withSlash(settings.account_base);
    // The game server defaults to the host of the push service; server selection replaces it.
    game::common::Constants::IP = hostOf(settings.push_base);
    game::common::Constants::PORT = settings.game_port;
    // GameStartLoader::parse copies this address into the lists it reads, so it must be set before
    // the launcher starts.
    GameStartLoader::desktopCheckAddress = originOf(settings.push_base) + "/mst/check_assets.php";
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    game::utils::ConverURL::AssetsRoot = "assets_google_en_atf/";
    Config::data_version = "data_google_en_2_0_9";
    Config::Device_Lan = "en";
    com::langue::WordFilter::instance()->init(game::common::Assets::Dirtyword);
}

void GameStartGoogle_En::changeYingxiong() {
    sdk::DAndroidHttpServer::getInstance()->getSession();
    GameStartAndroidBase::changeYingxiong();
}
