/*
 * Shows the player's name, code, picture and version, switches the sound, opens three further
 * dialogs and logs out. show fills the fields from GameMgr, and two context events refresh the
 * picture and the VIP level while the dialog is open. The sound button works on a pair of flags
 * that show primes and onMusicHandler flips. logout is independent of the dialog instance, since
 * it closes all dialogs on its way to the login scene, and its steps depend on their order.
 */
#include "client/game/view/SystemSet/SystemSetDlg.h"

#include "client/Game.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/ConfigData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GlobalMessage.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/DataEyeManger.h"
#include "client/sdk/HttpServerList.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Error.h"

namespace game::view::SystemSet {

using com::langue::Langue;
using managers::GameMgr;

namespace {
// Overwrites a secret before it goes, so no copy of it stays in the freed buffer.
void wipe(std::string& secret) {
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
    secret.shrink_to_fit();
}
}  // namespace

SystemSetDlg::SystemSetDlg() {
    setName("SystemSetDlg");
}

std::string SystemSetDlg::versionText() {
    return sdk::HttpServerList::appVersion + "." + std::to_string(data::ConfigData::data_version) + "." +
           std::to_string(data::ConfigData::main_version);
}

void SystemSetDlg::init() {
    enableTween = true;
    ico_hero->setTouchable(false);
    // On iOS the redemption button is hidden and the change button moves to the middle of the two:
    // from positions 100 and 300 to 200.
    if (utils::DeviceType::isIOS()) {
        change_Scale9Button->setX((redemption_Scale9Button->x() + change_Scale9Button->x()) / 2);
        redemption_Scale9Button->setVisible(false);
    }
    clickBackroundClose();
    text_version_number->setText(Langue::getLangue("systemSetDlgVersion"));
    text_number->setText(versionText());
}

void SystemSetDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(btn_offMusic, engine::Event::TRIGGERED, delegate(&SystemSetDlg::onMusic));
    addViewListener(change_Scale9Button, engine::Event::TRIGGERED, delegate(&SystemSetDlg::onChange));
    addViewListener(redemption_Scale9Button, engine::Event::TRIGGERED, delegate(&SystemSetDlg::onRedemption));
    addViewListener(feed_Scale9Button, engine::Event::TRIGGERED, delegate(&SystemSetDlg::onFeed));
    addViewListener(out_Scale9Button, engine::Event::TRIGGERED, delegate(&SystemSetDlg::onOut));
    addContextListener("upHeroPhoto", delegate(&SystemSetDlg::onPhoto));
    addContextListener("25", delegate(&SystemSetDlg::onVip));
}

void SystemSetDlg::show() {
    setToCenter();
    auto sound = com::sound::SoundManager::instance();
    // Stored inverted on purpose, because onMusicHandler flips both flags first. With effects on
    // and music off they become false and true, flip back to true and false, match the sound
    // manager, and only the icon is refreshed.
    isOpen_effect = !sound->getEffectState();
    isOpen_bg = !sound->getMusicState();
    onMusicHandler(false);
    auto gm = GameMgr::instance();
    name_01->setText(Langue::getLangue("Nick_Name"));
    txt_association->setText(Langue::getLangue("Association"));
    txt_association_Name->setText("");
    txt_name->setText(gm->arenaname);
    txt_des7->setText(Langue::getLangue("youCode"));
    txt_code->setText(std::to_string(gm->code));
    change_Scale9Button->setText(Langue::getLangue("Replacing_Avatar"));
    redemption_Scale9Button->setText(Langue::getLangue("Redemption_Code"));
    feed_Scale9Button->setText(Langue::getLangue("systemSetDlgFeedBack"));
    out_Scale9Button->setText(Langue::getLangue("systemSetDlgLogout"));
    showPhoto(gm->picture);
    txt_vip->setText(std::to_string(gm->vip));
}

// Keeps the picture already shown when there is no texture for this number.
void SystemSetDlg::showPhoto(int picture) {
    if (auto t = common::Res::instance()->getRolePhoto(picture)) head->setTexture(t);
}

// Flips each flag by itself rather than setting both alike: effects on with music off becomes
// effects off with music on. A tap always writes the result to the sound manager; the call from
// show writes only when something differs.
void SystemSetDlg::onMusicHandler(bool tapped) {
    // Both flags stay set until update has run, so taps arriving before then are ignored.
    if (isTween_effect && isTween_bg) return;
    isTween_effect = isTween_bg = true;
    isOpen_effect = !isOpen_effect;
    isOpen_bg = !isOpen_bg;
    // Weak, because the delayed call may run after the dialog is gone; update then does nothing.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    auto update = [self] {
        auto s = std::dynamic_pointer_cast<SystemSetDlg>(self.lock());
        if (!s || s->isDisposed()) return;
        s->isTween_effect = s->isTween_bg = false;
        // The "on" picture is shown while at least one of the two sounds is on.
        s->btn_offMusic->setUpState(viewBase::LayoutKit::texture(
            s->isOpen_effect || s->isOpen_bg ? "ui_shengyin01_anniu" : "ui_shengyin02_anniu"));
    };
    // Without a juggler nothing would run the delayed call and the flags would block every later
    // tap, so update runs directly.
    if (com::view::ViewRuntime::hasJuggler())
        com::view::ViewRuntime::juggler().delayCall(update, 0);
    else
        update();
    auto sound = com::sound::SoundManager::instance();
    if (!tapped && isOpen_effect == sound->getEffectState() && isOpen_bg == sound->getMusicState()) return;
    sound->setEffectState(isOpen_effect);
    sound->setMusicState(isOpen_bg);
}

void SystemSetDlg::onMusic(engine::Event&) {
    onMusicHandler(true);
}

// The stage must lie beyond the guide value: with a guide of 10, stage 10 gets the not-open tip
// and stage 11 opens the dialog. Without a config the limit is 0.
void SystemSetDlg::onChange(engine::Event&) {
    auto config = data::ConfigData::instance();
    const int guide = config ? config->arenaGuide : 0;
    if (GameMgr::instance()->tollgateID <= guide) {
        com::utils::RollTips::addNoOpenInfo(guide);
        return;
    }
    com::dialog::DialogMgr::instance()->openByName("GamePhotoDlg");
}

void SystemSetDlg::onRedemption(engine::Event&) {
    com::dialog::DialogMgr::instance()->openByName("ActivityCodeView");
}

void SystemSetDlg::onFeed(engine::Event&) {
    com::dialog::DialogMgr::instance()->openByName("FeedBackDlg");
}

void SystemSetDlg::onOut(engine::Event&) {
    // The callback captures nothing, so it does not depend on this dialog still existing when the
    // player confirms.
    dialog::ResignDlg::ask(Langue::getLangue("confirm"), [] { logout(); });
}

void SystemSetDlg::onPhoto(engine::Event& event) {
    // The pointer form of any_cast gives null for data that is not an int, so such an event is
    // skipped instead of throwing.
    if (const int* id = std::any_cast<int>(&event.data())) showPhoto(*id);
}

void SystemSetDlg::onVip(engine::Event&) {
    txt_vip->setText(std::to_string(GameMgr::instance()->vip));
}

// Ends the session from the outside in: automatic login, SDK accounts, stored mail list, password,
// connection, windows, account state, and last the change of scene. Steps that still read account
// data must stay ahead of resetAll.
void SystemSetDlg::logout() {
    using net::message::ConnectMessage;
    com::utils::ShowLoader::remove();
    // Off before the close below, so that nothing logs in again.
    ConnectMessage::isAutoLogin = false;
    sdk::AccountManager::loginOut();
    sdk::DataEyeManger::instance()->loginOut();
    // The read list is written before the controllers forget it.
    net::message::MailMessage::savetReceiveList();
    wipe(common::Constants::password);
    net::message::GlobalMessage::getInstance().clear();
    net::GameSocket::instance()->close(true);
    com::dialog::DialogMgr::instance()->closeAllDialog();
    chat::ChatViews::closeAll();
    // Every value of the account, the player model and the info managers among them, once no dialog
    // shows them any more.
    com::singleton::AccountState::resetAll();
    // There may be no pop-up manager, in which case there is nothing to remove.
    if (auto* popUps = ::Game::popUps()) popUps->removeAllPopUps(true);
    common::Config::isNewPass = false;
    new2Guide::NewGuide2Manager::stop();
    // Captures nothing, so the load callback can hold a copy and run it long after logout has
    // returned.
    auto toLogin = [] { com::scene::SceneMgr::instance()->changeScene<scene::LoginScene>(); };
    try {
        auto assets = manager::AssetMgr::instance();
        assets->enqueue(utils::ConverURL::conver("loginUi/").string());
        // Reports below 1 are ignored; the scene changes once the load is complete, so the login
        // atlas is there when the scene opens.
        assets->loadQueue([toLogin](double progress) {
            if (progress >= 1) toLogin();
        });
    } catch (const engine::Error&) {
        // A load already running (or no loader): the login atlas stays loaded from the start.
        toLogin();
    }
}

}  // namespace game::view::SystemSet
