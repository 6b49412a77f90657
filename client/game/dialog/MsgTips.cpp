#include "client/game/dialog/MsgTips.h"

#include "client/com/langue/Langue.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"

namespace game::dialog {

std::shared_ptr<MsgTips> MsgTips::instance() {
    return com::singleton::Singleton::getInstance<MsgTips>();
}

std::string MsgTips::keyOf(int code) {
    switch (code) {
        case 1001:
            return "ServerClose";
        case 1002:
            return "elsewhereLogin";
        case 1003:
            return "serverFull";
        case 1004:
            return "serverBusy";
        case 1008:
            return "packFulls";
        default:
            return "";
    }
}

void MsgTips::tips(int code) const {
    const std::string key = keyOf(code);
    if (!key.empty()) com::utils::RollTips::add(com::langue::Langue::getLangue(key));
}

}  // namespace game::dialog
