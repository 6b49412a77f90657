#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/MailData.h"
#include "client/game/net/message/Message.h"

namespace game::net::data::s {
struct SMailList;
struct SGetMailItems;
struct SDeleteMail;
}  // namespace game::net::data::s

namespace game::net::message {

// The mail list of the login: only newer mails are asked for, opened mails are remembered on the
// device, one take-items or delete action at a time.
class MailMessage : public Message {
public:
    static constexpr const char* UPDATE_MAIL_LIST = "m1";
    static constexpr const char* NOTICE_MAIL = "m2";
    static constexpr const char* SELECT_MAIL = "m3";

    inline static std::vector<MailData> emails;
    inline static const com::singleton::AccountState emails_account{"MailMessage.emails", emails};
    inline static std::vector<std::int32_t> sendsId;
    inline static const com::singleton::AccountState sendsId_account{"MailMessage.sendsId", sendsId};
    inline static std::int32_t maxId = 0;
    inline static const com::singleton::AccountState maxId_account{"MailMessage.maxId", maxId};
    inline static bool isGetServerData = false;
    inline static const com::singleton::AccountState isGetServerData_account{"MailMessage.isGetServerData",
                                                                             isGetServerData};
    inline static std::int32_t deleteId = 0;
    inline static const com::singleton::AccountState deleteId_account{"MailMessage.deleteId", deleteId};
    inline static bool isNotice = false;
    inline static const com::singleton::AccountState isNotice_account{"MailMessage.isNotice", isNotice};
    inline static std::optional<std::vector<std::int32_t>> receiveList;
    inline static const com::singleton::AccountState receiveList_account{"MailMessage.receiveList",
                                                                         receiveList};

    // The app's millisecond clock (the mail ages by it); steady time since start when unset.
    inline static std::function<std::int64_t()> clock;
    // Whether the mail dialog shows, asked of the dialog manager.
    static bool isMailDialogShown();

    static void sendMailList();
    static void sendGetMailItmes(std::int32_t id);
    static void sendDeleteMail(std::int32_t id);
    static std::vector<std::int32_t>& getReceiveList();
    static void savetReceiveList();
    static void updateNotice(std::int32_t id = -1);
    static void sortList();

    void addListenerHandler() override;
    void clear() override;

    // The app's millisecond clock the mails age by.
    static std::int64_t now();

private:
    static void refreshViews();
    static void removePending();
    void onList(data::s::SMailList& m);
    void onGetItems(data::s::SGetMailItems& m);
    void onDelete(data::s::SDeleteMail& m);
};

}  // namespace game::net::message
