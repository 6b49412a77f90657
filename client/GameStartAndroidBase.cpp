/*
 * Records device details in static configuration, then on first reaching the stage sets frame rate
 * and screen size and hands control to a newly created Main.
 */
#include "client/GameStartAndroidBase.h"

#include "client/Main.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/ConfigData.h"
#include "client/sdk/AccountManager.h"

using game::common::Constants;

GameStartAndroidBase::GameStartAndroidBase(engine::Application& app, std::string device,
                                           std::string deviceClass)
    : app_(app) {
    game::common::Config::device = std::move(device);
    sdk::AccountManager::curr_device_class = std::move(deviceClass);
}

GameStartAndroidBase::~GameStartAndroidBase() = default;

void GameStartAndroidBase::addedToStage() {
    // Later stage additions are ignored, so Main is not built twice.
    if (onStage_) return;
    onStage_ = true;
    Constants::frameRate = 24;
    app_.setFrameRate(Constants::frameRate);
    // Screen size and platform are set before changeYingxiong() starts Main, so its startup can
    // rely on them.
    Constants::applyScreen(static_cast<int>(app_.stage().stageWidth()),
                           static_cast<int>(app_.stage().stageHeight()));
    Main::attachPlatform(app_);
    changeYingxiong();
}

void GameStartAndroidBase::changeYingxiong() {
    // Assigning main_ destroys any earlier Main, after the new one is constructed.
    main_ = std::make_unique<Main>(app_);
    main_->addedToStage();
}

void GameStartAndroidBase::updateVersion(int version) {
    game::data::ConfigData::data_version = version;
}

void GameStartAndroidBase::updateSwf(const std::string& fileName) {
    game::common::Config::swf_type = fileName;
}
