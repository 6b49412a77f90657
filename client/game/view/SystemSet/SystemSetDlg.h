#pragma once
#include "client/game/view/viewBase/SystemSetDlgBase.h"

namespace game::view::SystemSet {

// The player's own page: who the player is, the client's version, the sound switch, and the way to the
// avatar picker, the gift code, the feedback and the logout.
class SystemSetDlg : public viewBase::SystemSetDlgBase {
public:
    SystemSetDlg();

    // Back to the login scene from any scene and dialog stack, with every per-account value dropped.
    static void logout();
    // The version shown: the app's version, the launcher's data version and the main version.
    static std::string versionText();

    bool isOpen_effect = false, isOpen_bg = false;
    bool isTween_effect = false, isTween_bg = false;

    void init() override;
    void addListenerHandler() override;
    void show() override;

    // The one routine of the sound switch: a tap, or the first display (no tap).
    void onMusicHandler(bool tapped);

private:
    void onMusic(engine::Event& event);
    void onChange(engine::Event& event);
    void onRedemption(engine::Event& event);
    void onFeed(engine::Event& event);
    void onOut(engine::Event& event);
    void onPhoto(engine::Event& event);
    void onVip(engine::Event& event);
    void showPhoto(int picture);
};

}  // namespace game::view::SystemSet
