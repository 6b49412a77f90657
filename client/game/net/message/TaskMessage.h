#pragma once
#include <cstdint>
#include <functional>

#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/Message.h"

namespace game::net::data::s {
struct SInitTask;
struct SOpenTask;
struct SSendTask;
struct SGetTask;
struct SUpdateTask;
struct SPlatformShare;
}  // namespace game::net::data::s

namespace game::net::message {

// Tasks: the list after login, the server's pushes about them, reward claims and share tasks, and
// whether the task dialog opens by itself after a won battle.
class TaskMessage : public Message {
public:
    static constexpr const char* UPDATA_TASK_LIST = "13_1";
    inline static bool _isOverTips = false;
    inline static const com::singleton::AccountState _isOverTips_account{"TaskMessage._isOverTips",
                                                                         _isOverTips};

    static void requestTask();
    static void getTask(std::int32_t id);
    static void getSpecialTask(std::int32_t id);
    static void chenkOpenTipDialog();
    static void chenkOverTipDialog();
    void overTaskTips();

    void addListenerHandler() override;
    void onShare(data::s::SPlatformShare& m);

private:
    static bool markDoable();
    static void openTaskDialog();
    void onInit(data::s::SInitTask& m);
    void onOpen(data::s::SOpenTask& m);
    void onDone(data::s::SSendTask& m);
    void onGet(data::s::SGetTask& m);
    void onUpdate(data::s::SUpdateTask& m);
};

}  // namespace game::net::message
