#pragma once
#include "client/com/singleton/AccountState.h"
#include "engine/core/Ptr.h"
#include "engine/display/Sprite.h"

namespace game::common {

// The five display layers (bottom to top: scene, chat, panel, global, guide) and the arena flag.
// Each layer is made on first use and never replaced.
class ZRSession {
public:
    ZRSession() = delete;

    static const engine::Ptr<engine::Sprite>& layerSence();
    static const engine::Ptr<engine::Sprite>& layerChat();
    static const engine::Ptr<engine::Sprite>& layerPanel();
    static const engine::Ptr<engine::Sprite>& layerGlobal();
    static const engine::Ptr<engine::Sprite>& layerGuideGlobal();

    inline static bool isPvp = false;
    inline static const com::singleton::AccountState isPvp_account{"ZRSession.isPvp", isPvp};
    inline static bool isPvped = false;
    inline static const com::singleton::AccountState isPvped_account{"ZRSession.isPvped", isPvped};
};

}  // namespace game::common
