/*
 * Supplies the fixture for tests of the client's start: the headless stage, a real HTTP client on
 * the app's loop and a loopback web server whose addresses are written into HttpServerList. SetUp
 * resets the static settings and starts recording view events as text; tests send requests, call
 * waitFor to let the sockets run and compare events. TearDown closes whatever request is still
 * open.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "client/game/common/Config.h"
#include "client/game/utils/LoaderManger.h"
#include "client/sdk/HttpServerList.h"
#include "client/support/ClientStage.h"
#include "engine/net/HttpClient.h"
#include "engine/signal/ScopedConnection.h"

namespace startup_test {

// Tests compare against these texts literally, such as "Connection timed out" for the tip, so a
// change here has to be made there too.
inline const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="connect" value="Connecting"/>
  <item id="connect_out" value="Connection timed out"/>
  <item id="connect_fail" value="Cannot connect"/>
  <item id="login" value="Logging in"/>
  <item id="loader" value="Loading"/>
  <item id="select_server" value="Select a server"/>
  <item id="passwordRule" value="At least 6 characters"/>
  <item id="passwordNoMatch" value="Passwords differ"/>
  <item id="notinputMail" value="Not an e-mail address"/>
  <item id="userNotNull" value="Enter a user name"/>
  <item id="passwordNotNull" value="Enter a password"/>
  <item id="inputMail" value="E-mail address"/>
  <item id="inputUser0" value="User name"/>
  <item id="inputUser1" value="Password"/>
  <item id="inputUser2" value="Repeat password"/>
  <item id="GAME_UPDATE" value="A new version is out"/>
</langue>)";

// A headless stage with the framework attached, a real HTTP client on the app's loop, a loopback web
// server and clean server-list state.
class Startup : public clienttest::ClientStage<> {
protected:
    Startup() : ClientStage(kPack, Layers::None) {}
    void SetUp() override {
        // Comes first because it purges the juggler and attaches the framework that the lines
        // below build on.
        ClientStage::SetUp();
        game::common::Constants::SID = 0;
        game::utils::LoaderManger::setHttp(engine::HttpClient::create(app().ioLoop()));
        sdk::HttpServerList::list_server.clear();
        sdk::HttpServerList::list_login.reset();
        sdk::HttpServerList::hooks = {};
        sdk::HttpServerList::ServerListAddress = web.base() + "ctrl/servers.php";
        sdk::HttpServerList::VervionCheckAddress = web.base() + "ctrl/check.php";
        game::common::Config::checkUpdate = false;
        game::common::Config::device = "a_gen";
        events.clear();
        // Each event becomes one string, so type "4_1" with data "1" is stored as "4_1:1". Data
        // that is not a std::string is stored as "?" instead of being dropped.
        for (const char* type : {"4_1", "4_2", "6", "11"})
            connections.emplace_back(
                com::view::ViewDispatcher::instance()->addEventListener(type, [this, type](engine::Event& e) {
                    const auto* d = std::any_cast<std::string>(&e.data());
                    events.push_back(std::string(type) + ":" + (d ? *d : std::string("?")));
                }));
    }
    void TearDown() override {
        // The order matters. The listeners write to this fixture and go first, so the time-out
        // forced next is not recorded. That time-out may put up a tip, which the base class then
        // takes off, and the HTTP client goes last, once no request is open.
        connections.clear();
        if (auto open = sdk::HttpServerList::openRequest()) open->onTimeout();
        ClientStage::TearDown();
        game::utils::LoaderManger::setHttp(nullptr);
    }
    // Polls the sockets (the frame clock stands) until done or two seconds pass.
    bool waitFor(const std::function<bool()>& done) {
        return shelltest::pollUntil(app().ioLoop(), done, 2000);
    }

    shelltest::HttpServer web;
    std::vector<std::string> events;
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace startup_test
