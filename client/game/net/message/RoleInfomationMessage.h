#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/Message.h"

namespace game::net::data::s {
struct SGet_tired;
struct SSend_sign;
struct SRolePictrue;
struct SClientInfoStore;
struct SVipInfo;
struct SVipPrize;
struct SColiseumRegister;
struct SDiamondshop;
struct SGet_game_data;
struct SRetrieveAllData;
struct SQOTALogin;
struct SAllgoods;
struct SGet_all_hero;
struct SPayDouble;
struct SSign;
struct SSendDuzData;
}  // namespace game::net::data::s

namespace game::net::message {

// Keeps the player model in step with the server's player messages, and ends the start-up road: the
// retrieve-all reply sends the follow-up requests and switches to the town.
class RoleInfomationMessage : public Message {
public:
    inline static std::int32_t my_photo_id = -1;
    inline static const com::singleton::AccountState my_photo_id_account{"RoleInfomationMessage.my_photo_id",
                                                                         my_photo_id};
    inline static bool buyDiamondSuccess = false;
    inline static const com::singleton::AccountState buyDiamondSuccess_account{
        "RoleInfomationMessage.buyDiamondSuccess", buyDiamondSuccess};
    // Keys of the client-value requests (13066) written on this connection, oldest first.
    inline static std::deque<int> sendMessageList;
    inline static const com::singleton::AccountState sendMessageList_account{
        "RoleInfomationMessage.sendMessageList", sendMessageList};
    std::int32_t isCreate = 0;

    // Screens and steps of later parts of the client; unset hooks do nothing (dialogs open by name).
    struct Hooks {
        std::function<void()> gotoCity;                                              // the town scene
        std::function<void(const std::vector<std::pair<int, int>>&)> changeStatues;  // function unlocking
        std::function<bool()> isGuideRunning;
        std::function<bool()> isEngineRunning;                // the display engine runs; true when unset
        std::function<void(const std::string&)> showMessage;  // the message dialog
    };
    inline static Hooks hooks;

    static void sendGetAllGoods();
    static void sendeSaveRoleInfo(int key, const std::string* value = nullptr);
    static void sendeSaveRoleInfo(int key, const std::string& value) { sendeSaveRoleInfo(key, &value); }
    static void sendeGetSaveRoleInfo(int key);
    static void sendeHeroPhoto(std::int32_t pictureId);
    static void sendGetVipInfo();
    static void sendGetVipReward();
    static void sendArenaRegister(const std::string& name, std::int32_t picture);
    // The name and portrait of a registration waiting for its answer.
    inline static std::optional<std::pair<std::string, std::int32_t>> pendingArena;
    inline static const com::singleton::AccountState pendingArena_account{
        "RoleInfomationMessage.pendingArena", pendingArena};
    static void sendDiamondDouble();
    // MD5 hex of sid, key, user name and rand joined without separators.
    static std::string receiptSignature(int sid, const std::string& key, const std::string& user,
                                        std::int64_t rand);

    void addListenerHandler() override;

private:
    void onTired(data::s::SGet_tired& m);
    void onSendSign(data::s::SSend_sign& m);
    void onRolePicture(data::s::SRolePictrue& m);
    void onClientInfo(data::s::SClientInfoStore& m);
    void onVipInfo(data::s::SVipInfo& m);
    void onVipPrize(data::s::SVipPrize& m);
    void onArenaRegister(data::s::SColiseumRegister& m);
    void onDiamondShop(data::s::SDiamondshop& m);
    void onGameData(data::s::SGet_game_data& m);
    void onRetrieveAll(data::s::SRetrieveAllData& m);
    void onLogin(data::s::SQOTALogin& m);
    void onAllGoods(data::s::SAllgoods& m);
    void onAllHero(data::s::SGet_all_hero& m);
    void onPayDouble(data::s::SPayDouble& m);
    void onSign(data::s::SSign& m);
    void onDuzData(data::s::SSendDuzData& m);
    void onReconnected();
};

}  // namespace game::net::message
