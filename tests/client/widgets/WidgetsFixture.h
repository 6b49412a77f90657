/*
 * Gives widget tests a running client without a server: a stage, a small language pack,
 * placeholder textures and the wired hooks. SetUp builds on ClientStage, clears the static hooks,
 * then installs the common dialogs and wires the hooks to the app. TearDown goes the other way,
 * closing dialogs and drags while the stage still exists. Tests derive from Widgets and use tapOn
 * to press what they see.
 */
#pragma once

#include <string>

#include "client/HookWiring.h"
#include "client/Main.h"
#include "client/com/dragDrop/DragDropManager.h"
#include "client/game/common/Config.h"
#include "client/game/dialog/CommonDialogs.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/sdk/HttpServerList.h"
#include "client/support/ClientStage.h"
#include "engine/display/Stage.h"

namespace widgets_test {

// The titles in starBuyTitle are split at the bars and picked by type minus one: type 1 takes the
// first part, type 3 the third and type 8 the eighth. Empty parts hold the places of types without
// a title, so removing a bar shifts the titles after it.
inline const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="ServerClose" value="Server will be shut down!"/>
  <item id="elsewhereLogin" value="Your account is already logged in elsewhere!"/>
  <item id="update_data" value="Data needs to be updated, re-enter the game!"/>
  <item id="serverFull" value="The server is full"/>
  <item id="serverBusy" value="The server is busy"/>
  <item id="packFulls" value="Your bag is full"/>
  <item id="connect_out" value="Requests to the server timed out, please re-request!"/>
  <item id="connect_ok" value="Connected again"/>
  <item id="signRewardResignMsgCloseText" value="Cancel"/>
  <item id="signRewardResignMsgOKText" value="OK"/>
  <item id="signRewardResignMsgInfoText" value="Spend cost diamonds?"/>
  <item id="Next_Time" value="Next time"/>
  <item id="starBuyTitle" value="Buy Coins||Buy Lucky Stars|||||Buy Horns||||Buy Sweep Tickets"/>
  <item id="buyMoney" value="Coins"/>
  <item id="buyNumber" value="Quantity"/>
  <item id="load_connect" value="Loading"/>
</langue>)";

// A 960 x 640 stage with the scene and panel layers, the common dialogs installed, the test pack and
// placeholder textures for every name.
class Widgets : public clienttest::ClientStage<> {
protected:
    Widgets() : ClientStage(kPack) {}
    void SetUp() override {
        ClientStage::SetUp();
        game::common::Constants::ANDROID = false;
        game::common::Config::Device_Lan = "en";
        game::manager::AssetMgr::instance()->setPlaceholders(true);
        // Clearing has to come before install and wire, or it would drop the hooks those two set.
        resetHooks();
        game::dialog::CommonDialogs::install();
        HookWiring::wire(app());
    }
    void TearDown() override {
        // Dialogs close first, while the stage and the hooks they may use are still there; the
        // hooks are cleared last.
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::dragDrop::DragDropManager::reset();
        ClientStage::TearDown();
        resetHooks();
    }
    // The hooks are static, so a callback left in place would reach into the next test. A class
    // that gains such hooks needs its line here.
    static void resetHooks() {
        Main::hooks = {};
        game::net::GameSocket::hooks = {};
        game::net::message::ConnectMessage::hooks = {};
        game::net::message::GameMessage::hooks = {};
        game::net::message::RoleInfomationMessage::hooks = {};
        game::dialog::MsgDialog::hooks = {};
        game::scene::BattleScene::hooks = {};
        sdk::HttpServerList::hooks = {};
    }
    // The stage centre of a display object.
    static engine::Point centreOf(const engine::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Lets open tweens finish, then taps the object's centre.
    static void tapOn(const engine::DisplayObject& o) {
        // The wait comes before the centre is read, since an object still moving or scaling would
        // be tapped where it no longer is.
        advance(0.6);
        const auto p = centreOf(o);
        tap(p.x, p.y);
    }
};

}  // namespace widgets_test
