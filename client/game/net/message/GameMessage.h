#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/Message.h"

namespace game::net::data::s {
struct SVideoRank;
struct SFbNightmareInfo;
struct SFbNightmare;
}  // namespace game::net::data::s

namespace game::net::message {

// Stage battles: the single entry into a battle (stamina, entry item and nightmare checks), the
// remembered way back, the line-up, the best-clear videos and the nightmare stars.
class GameMessage : public Message {
public:
    using SceneClass = com::scene::SceneMgr::SceneClass;
    using DialogClass = com::dialog::DialogMgr::DialogClass;

    inline static std::optional<SceneClass> cur_sceneClass;
    inline static const com::singleton::AccountState cur_sceneClass_account{"GameMessage.cur_sceneClass",
                                                                            cur_sceneClass};
    inline static std::optional<std::vector<DialogClass>> cur_dialogClass;
    inline static const com::singleton::AccountState cur_dialogClass_account{"GameMessage.cur_dialogClass",
                                                                             cur_dialogClass};
    inline static std::optional<std::vector<std::any>> cur_param;
    inline static const com::singleton::AccountState cur_param_account{"GameMessage.cur_param", cur_param};
    inline static std::int32_t nightMare_id = 0;
    inline static const com::singleton::AccountState nightMare_id_account{"GameMessage.nightMare_id",
                                                                          nightMare_id};

    // One place of the best-clear list.
    struct VideoPlace {
        std::string name;
        std::int32_t power = 0;
        std::int32_t picture = 0;
        int index = 0;
    };

    // Steps of later parts of the client.
    struct Hooks {
        // BattleLoader.load(stage id, pos).
        std::function<void(std::int32_t id, int pos)> loadBattle;
        // The confirm dialog: text, OK, close.
        std::function<void(const std::string&, std::function<void()>, std::function<void()>)> confirm;
        std::function<void()> gotoCity;
    };
    inline static Hooks hooks;

    static void gotoTollgateData(std::int32_t id, std::optional<SceneClass> sceneClass = std::nullopt,
                                 std::optional<std::vector<DialogClass>> dialogClass = std::nullopt,
                                 std::optional<std::vector<std::any>> param = std::nullopt);
    static void gotoOldTollgateData(std::int32_t id);
    static bool gotoTollgateBack();
    static void removeBackDialog(const DialogClass& dialogClass);
    static void removeBackAllDialog();
    static void loaderGame(std::int32_t id, int pos = 0);
    static void sendEmBattle();
    static void sendBattleRank(std::int32_t tollgateId);
    static void sendBattleRankVideoInfo(std::int32_t videoId, std::int32_t tollgateId);
    static void getFbNightmareInfo();
    static void getCheckFbNightmareStatus(std::int32_t id);

    static bool isNightmare(std::int32_t id) { return id >= 20000 && id <= 30000; }

    void addListenerHandler() override;

    // All dialogs close, the town opens with the main-line (or dungeon) map over it.
    static void backToMap(bool dungeon);

private:
    void onVideoRank(data::s::SVideoRank& m);
    void onNightmareInfo(data::s::SFbNightmareInfo& m);
    void onNightmare(data::s::SFbNightmare& m);
};

}  // namespace game::net::message
