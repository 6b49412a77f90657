#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/support/ClientStage.h"
#include "engine/app/Application.h"

namespace framework_test {

inline engine::Application& app() {
    static engine::Application application(clienttest::headless());
    return application;
}

inline const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <!-- test texts -->
  <item id="buySuccess" value="Purchase succeeded"/>
  <item id="ranks" value="Bronze||Gold"/>
  <item id="NoPvp" value="Opens after stage *"/>
  <item id="diamendNotEnough" value="Not enough diamonds"/>
  <item id="notEnoughCoin" value="not enough coins"/>
</langue>)";

// A stage of 960 x 640 with the scene and panel layers, clean registries and the language pack.
class Framework : public clienttest::ClientStage<app> {
protected:
    Framework() : ClientStage(kPack) {}
};

}  // namespace framework_test
