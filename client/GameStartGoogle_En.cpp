#include "client/GameStartGoogle_En.h"

#include "client/com/langue/WordFilter.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Config.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/utils/ConverURL.h"
#include "client/sdk/HttpServerList.h"
#include "client/sdk/PushNotifications.h"
#include "engine/core/Log.h"

using game::common::Config;

GameStartGoogle_En::GameStartGoogle_En(engine::Application& app)
    : GameStartAndroidBase(applyEdition(app), Config::google_en, "DGoogleENDevice") {}

engine::Application& GameStartGoogle_En::applyEdition(engine::Application& app) {
    sdk::HttpServerList::ServerListAddress = serviceHost + "/ctrl/servers.php";
    sdk::HttpServerList::VervionCheckAddress = serviceHost + "/ctrl/check.php";
    sdk::PushNotifications::PushAddress = pushHost + "/push/";
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    game::utils::ConverURL::AssetsRoot = "assets_google_en_atf/";
    Config::data_version = "data_google_en_2_0_9";
    Config::Device_Lan = "en";
    com::langue::WordFilter::instance()->init(game::common::Assets::Dirtyword);
    return app;
}

void GameStartGoogle_En::changeYingxiong() {
    if (requestSession)
        requestSession();
    else
        engine::log::info("start-up: the account service client is not built; no session requested");
    GameStartAndroidBase::changeYingxiong();
}
