#pragma once

#include <string>
#include <vector>

#include "client/com/sound/SoundManager.h"
#include "client/support/ClientStage.h"

namespace framework_test {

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
class Framework : public clienttest::ClientStage<> {
protected:
    Framework() : ClientStage(kPack) {}
};

}  // namespace framework_test
