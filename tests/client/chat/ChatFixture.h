/*
 * Base fixture of the headless chat tests. It loads a small text pack, empties the message store
 * and gives it a clock that stands still until push() moves it; tests build incoming lines with
 * line(), hand them over with push() and compare the visible text through shown(). The message
 * manager is shared by the whole process, so both SetUp and TearDown reset it.
 */
#pragma once
#include <string>
#include <vector>

#include "client/com/langue/WordFilter.h"
#include "client/game/common/ZRGlobalFunction.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/net/data/s/SChat.h"
#include "client/support/ClientStage.h"
#include "engine/text/TextMarkup.h"

namespace chattest {

// Tests compare tips with these values word for word. The blank at the start of sendMsgTime
// matters, since the seconds are put in front: "3" and the text give "3 s before the next line".
inline const char* kChatPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="vip" value="VIP"/>
  <item id="chat_player_name" value="Me|Player "/>
  <item id="chat1" value="Message refused"/>
  <item id="chat2" value="No horns left"/>
  <item id="chat_world" value="[World]"/>
  <item id="chat_notice" value="[Horn]"/>
  <item id="chat_system" value="[System]"/>
  <item id="chatNumbers" value="World|Horn"/>
  <item id="system" value="System"/>
  <item id="game_Send" value="Send"/>
  <item id="pleaseInput" value="Type here"/>
  <item id="cannotBeEmpty" value="Say something first"/>
  <item id="chatBeyondMax" value="Too long"/>
  <item id="sendMsgTime" value=" s before the next line"/>
</langue>)";

// A headless stage with the chat texts, an empty store, a word filter of one word and a clock the test
// moves.
class ChatStage : public clienttest::ClientStage<> {
protected:
    explicit ChatStage(Layers layers = Layers::None) : ClientStage(kChatPack, layers) {}
    void SetUp() override {
        ClientStage::SetUp();
        using game::managers::ZRMessageInfoManager;
        ZRMessageInfoManager::instance()->clears();
        // The function holds a pointer to this fixture, so TearDown must empty it before the
        // fixture goes away.
        ZRMessageInfoManager::clock = [this] { return now; };
        ZRMessageInfoManager::openHorn = {};
        ZRMessageInfoManager::openSystem = {};
        ZRMessageInfoManager::shownChannel = {};
        com::langue::WordFilter::instance()->init("badword");
        game::managers::GameMgr::instance()->uid = 7;
    }
    void TearDown() override {
        // Replaced before clears(), which then runs without the fixture's clock.
        game::managers::ZRMessageInfoManager::clock = {};
        game::managers::ZRMessageInfoManager::instance()->clears();
        ClientStage::TearDown();
    }
    static game::net::data::s::SChat line(int type, int id, const std::string& name,
                                          const std::string& content, int vip = 0) {
        game::net::data::s::SChat m;
        m.type = type;
        m.id = id;
        m.name = name;
        m.content = content;
        m.attr = vip;
        return m;
    }
    void push(const game::net::data::s::SChat& m) {
        // Moves the clock on before each line, so no two lines share a time: the first arrives at
        // 1001, the next at 1002.
        now += 1;
        game::managers::ZRMessageInfoManager::instance()->onChat(m);
    }
    // What a markup text shows, without its colours.
    static std::string shown(const std::string& markup) {
        // Joins the text of the parsed runs. Escaped characters come back as typed, so a test can
        // tell a shown "<b>" from one that was used as a tag.
        std::string out;
        for (const auto& run : engine::parseMarkup(markup, 0)) out += run.text;
        return out;
    }
    double now = 1000;
};

}  // namespace chattest
