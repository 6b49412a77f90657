#include "client/game/dialog/MsgTips.h"

#include "client/com/langue/Langue.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"
#include "client/game/net/message/ConnectMessage.h"

namespace game::dialog {

std::shared_ptr<MsgTips> MsgTips::instance() {
    return com::singleton::Singleton::getInstance<MsgTips>();
}

std::string MsgTips::keyOf(int code) {
    // A timed-out request and stale data need the dialog's OK; the other notices pass as tips.
    if (code == 1009 || code == 1010) return "";
    return net::message::ConnectMessage::noticeKey(code);
}

void MsgTips::tips(int code) const {
    const std::string key = keyOf(code);
    if (!key.empty()) com::utils::RollTips::add(com::langue::Langue::getLangue(key));
}

}  // namespace game::dialog
