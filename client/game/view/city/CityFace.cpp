/*
 * Runs the town scene: it builds the buildings and the HUD, turns finger movement into scrolling
 * and sends building taps to their screens. onTouch() only records positions and the speed of a
 * flick; advanceTime() is what moves the town. pause() and resume() are reached through functions
 * registered by id, and freeze the scene into one picture or bring it back. Server replies decide
 * whether the first-pay button shows, and the guide methods hand out the controls that guide steps
 * point at.
 */
#include "client/game/view/city/CityFace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mobileLib/Gesture.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ObjectUtil.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CFirstPayStart.h"
#include "client/game/net/data/s/SFirstPayPrize.h"
#include "client/game/net/data/s/SFirstPayStart.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/Message.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/scene/ZRGiftTollgateComponent.h"
#include "client/game/scene/world/FBMapDialog.h"
#include "client/game/scene/world/MainMapDialog.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/blacksmith/BlacksmithDialog.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/chat/component/ZRMessageSystemComponent.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"
#include "client/game/view/comm/HeroInfoDialog.h"
#include "client/game/view/comm/HeroPriceDialog.h"
#include "client/game/view/comm/HeroSkillDialog.h"
#include "client/game/view/comm/SkillDesDialog.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/dispark/DisparkDialog.h"
#include "client/game/view/heroHall/HeroDialog.h"
#include "client/game/view/magicShop/MagicOrbDia.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "client/game/view/pack/PackDlg.h"
#include "client/game/view/sweep/SweepDia.h"
#include "client/game/view/tavern/TavernDialog.h"
#include "client/game/view/widget/BagEquipDlg.h"
#include "client/game/view/widget/EquipDlg.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/game/view/widget/GetBestEquipDlg.h"
#include "client/game/view/widget/GoodsEquipOrForgeDlg.h"
#include "engine/anim/Juggler.h"

namespace game::view::city {

using common::Constants;
using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::GameMgr;

int CityFace::MAX_DRAG_DIST() {
    return com::mobileLib::Gesture::MAX_DRAG_DIST();
}

// Dialogs are opened by these strings, as in onHouse(), so a changed name has to change at its
// callers too.
void CityFace::install() {
    using com::dialog::DialogMgr;
    DialogMgr::registerDialog<scene::world::MainMapDialog>("MainMapDialog");
    DialogMgr::registerDialog<scene::world::FBMapDialog>("FBMapDialog");
    DialogMgr::registerDialog<sweep::SweepDia>("SweepDia");
    DialogMgr::registerDialog<dispark::DisparkDialog>("DisparkDialog");
    DialogMgr::registerDialog<heroHall::HeroDialog>("HeroDialog");
    DialogMgr::registerDialog<blacksmith::BlacksmithDialog>("BlacksmithDialog");
    DialogMgr::registerDialog<pack::PackDlg>("PackDlg");
    DialogMgr::registerDialog<widget::EquipInfoDlg>("EquipInfoDlg");
    DialogMgr::registerDialog<widget::GetBestEquipDlg>("GetBestEquipDlg");
    DialogMgr::registerDialog<widget::GoodsEquipOrForgeDlg>("GoodsEquipOrForgeDlg");
    DialogMgr::registerDialog<comm::HeroPriceDialog>("HeroPriceDialog");
    DialogMgr::registerDialog<widget::EquipDlg>("EquipDlg");
    DialogMgr::registerDialog<comm::HeroInfoDialog>("HeroInfoDialog");
    DialogMgr::registerDialog<comm::GetGoodsAwardEffectDia>("GetGoodsAwardEffectDia");
    DialogMgr::registerDialog<comm::SkillDesDialog>("SkillDesDialog");
    DialogMgr::registerDialog<comm::HeroSkillDialog>("HeroSkillDialog");
    DialogMgr::registerDialog<widget::BagEquipDlg>("BagEquipDlg");
    DialogMgr::registerDialog<scene::ZRGiftTollgateComponent>("ZRGiftTollgateComponent");
    tavern::TavernDialog::install();
    magicShop::MagicOrbDia::install();
    managers::ZRTollgateInfoManager::install();
    chat::ChatViews::install();
}

// Juggler time in milliseconds, not wall time. Without a juggler it is always 0, so a press lasts
// 0 ms and onTouch() gives it no glide.
double CityFace::nowMs() {
    return com::view::ViewRuntime::hasJuggler() ? com::view::ViewRuntime::juggler().elapsedTime() * 1000 : 0;
}

void CityFace::init() {
    setName("CityFace");
    setScale(static_cast<float>(Constants::scale));
    managers::ZRTollgateInfoManager::instance()->setCurrent_TollgateID(GameMgr::instance()->tollgateprize);
    achievement::AchievementData::instance();  // hears the achievement replies from now on
    // The scene owns the house container, so the callback holds the scene weakly; a strong pointer
    // would form a cycle and neither would be freed.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    houses_ = std::make_shared<HouseContainer>([self](const std::string& name) {
        if (auto s = std::dynamic_pointer_cast<CityFace>(self.lock())) s->onHouse(name);
    });
    houses_->setName("HouseContainer");
    houses_->build();
    addChild(houses_);
    // The lowest offset shows the right end of the town first.
    setOffset(minOffset());
    icon = com::view::Clickable::create<CityIcon>();
    icon->setName("icon");
    addChild(icon);
    registerField("icon", icon);
    sendMessage<net::data::c::CFirstPayPrize>();
    auto sound = com::sound::SoundManager::instance();
    sound->playSound("city_bgm", true, 0, com::sound::SoundManager::MUSIC_REPETITIONS);
    sound->tweenVolume("city_bgm", 0.75, 2);
    chat::component::ZRChatControllerComponent::open();
    com::utils::ShowLoader::remove();
}

void CityFace::addListenerHandler() {
    // These three are registered with a raw this, so dispose() has to remove the same pairs of id
    // and method.
    ZRFunctionManager::registerFunction(ZRGlobalDef::STOP_CITY_ANIMATABLE, {this, &CityFace::onStop});
    ZRFunctionManager::registerFunction(ZRGlobalDef::PLAY_CITY_ANIMATABLE, {this, &CityFace::onPlay});
    ZRFunctionManager::registerFunction(ZRGlobalDef::SHOW_CHAT_PANEL, {this, &CityFace::onShowChat});
    addContextListener("12_0", delegate(&CityFace::onArenaEvent));
    addServerListener(net::data::s::SFirstPayStart::CMD, delegate(&CityFace::onFirstPayStart));
    addServerListener(net::data::s::SFirstPayPrize::CMD, delegate(&CityFace::onFirstPayPrize));
    addViewListener(houses_, engine::Event::TOUCH, delegate(&CityFace::onTouch));
}

void CityFace::show() {
    // The flag is static and outlives the scene, so a town built again skips the guide start and
    // the achievement request while it stays true.
    if (!isNewGuideInit) {
        sendMessage<net::data::c::CAttain_init>();
        isNewGuideInit = true;
        // Next frame: the scene is scaled and placed by then, so the guide measures its controls right.
        delayCall([] { new2Guide::NewGuide2Manager::start(); }, 0);
    }
    if (auto assets = manager::AssetMgr::instance()) assets->removeTexture("progressbar_home");
    isViewGuideInit = true;
    chat::component::ZRMessageSystemComponent::checkMsg();
    dispark::DisparkControl::instance()->checkMajorOpen();
    addToFrameClock();
    sendMessage<net::data::c::CFirstPayStart>();
    // The loader stays up until a first-pay reply takes it off.
    com::utils::ShowLoader::add();
}

void CityFace::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::STOP_CITY_ANIMATABLE, {this, &CityFace::onStop});
    ZRFunctionManager::removeFunction(ZRGlobalDef::PLAY_CITY_ANIMATABLE, {this, &CityFace::onPlay});
    ZRFunctionManager::removeFunction(ZRGlobalDef::SHOW_CHAT_PANEL, {this, &CityFace::onShowChat});
    com::sound::SoundManager::instance()->stopAllSounds();
    chat::component::ZRChatControllerComponent::close();
    removeFromFrameClock();
    // Only the references are dropped; animations stopped by a pause are not restarted for a scene
    // that is going away.
    paused_.clear();
    BaseScene::dispose();
}

void CityFace::onStop(const std::vector<std::any>&) {
    pause();
}

void CityFace::onPlay(const std::vector<std::any>&) {
    resume();
}

void CityFace::onShowChat(const std::vector<std::any>&) {
    chat::component::ZRChatControllerComponent::open(
        std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

// Not counted: every pause adds what still runs to the one list, and one resume restarts it all.
void CityFace::pause() {
    isPaused_ = true;
    // The HUD is hidden before flatten(), so it is not part of the cached picture.
    if (icon) icon->visibleElements(false);
    // One cached picture of what the screen shows: cut to the design area (the scene manager clips every
    // scene to it), never the whole town's width.
    if (!clipRect()) {
        const float w = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
        const float h = static_cast<float>(Constants::virtualHeight > 0 ? Constants::virtualHeight : 640);
        setClipRect(engine::Rectangle{0, 0, w, h});
        ownClip_ = true;
    }
    flatten();
    com::utils::ObjectUtil::stopAnimation(paused_, *this);
}

void CityFace::resume() {
    isPaused_ = false;
    if (icon) icon->visibleElements(true);
    unflatten();
    // Only a clip that pause() set is removed; one from the scene manager stays. A second pause
    // finds a clip in place and leaves ownClip_ true, so one resume is still enough.
    if (std::exchange(ownClip_, false)) setClipRect(std::nullopt);
    com::utils::ObjectUtil::resumeAnimation(paused_);
}

float CityFace::offset() const {
    return houses_ ? houses_->x() : 0;
}

// Offsets run from this value up to 0. A town 2000 wide in a view of 960 gives -1040; a town
// narrower than the view gives 0 and can't scroll.
float CityFace::minOffset() const {
    const float v = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    return houses_ ? std::min(0.f, -(houses_->townWidth() - v)) : 0;
}

void CityFace::setOffset(float x) {
    // std::clamp needs a lower bound that is not above the upper one; the min with 0 in
    // minOffset() provides that.
    houses_->setOffset(std::clamp(x, minOffset(), 0.f));
}

void CityFace::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(houses_.get());
    if (!touch) return;
    const int x = static_cast<int>(touch->globalX());
    switch (touch->phase()) {
        case engine::TouchPhase::Began:
            // A second press while one is held is ignored, so the start point and time stay those
            // of the first.
            if (pressed_) break;
            pressX_ = x;
            pressTime_ = nowMs();
            pressed_ = true;
            // 0 stands for no finger position. Clearing both keeps a new drag from jumping by the
            // distance to the last one.
            fingerX_ = lastX_ = 0;
            break;
        case engine::TouchPhase::Moved:
            if (pressed_) fingerX_ = x;
            break;
        case engine::TouchPhase::Ended: {
            if (!pressed_) break;
            fingerX_ = 0;
            pressed_ = false;
            const int dx = x - pressX_;
            const double dt = nowMs() - pressTime_;
            // A flick must be longer than MAX_DRAG_DIST() and shorter than MAX_DRAG_TIME. Its
            // speed is half the distance, scaled to 100 ms: 120 to the right in 200 ms gives 60 *
            // 0.5 = 30 per tick. The test for dt <= 0 avoids a division by zero.
            if (std::abs(dx) > MAX_DRAG_DIST() && dt < MAX_DRAG_TIME)
                speed_ = dt <= 0 ? 0 : static_cast<int>(std::trunc(dx / 2.0 * (100.0 / dt)));
            break;
        }
        default:
            break;
    }
}

void CityFace::advanceTime(double) {
    if (!houses_) return;
    // While a glide runs, the drag below is skipped. From 30 the steps are 30, 25, 21, 17 and so
    // on, as the cast cuts the fraction after each 15% loss; at 2 or less the glide ends.
    if (std::abs(speed_) > 2) {
        float x = offset() + static_cast<float>(speed_);
        speed_ = static_cast<int>(std::trunc(speed_ * 0.85));
        // Reaching either end stops the glide, and setOffset() clamps the overshoot.
        if (x <= minOffset() || x >= 0) speed_ = 0;
        setOffset(x);
        return;
    }
    speed_ = 0;
    // A drag step needs a position from this tick and from the one before, so the first tick only
    // records. At scale 0.5 a finger movement of 10 moves the town by 5.
    if (fingerX_ > 0 && lastX_ > 0)
        setOffset(offset() + static_cast<float>((fingerX_ - lastX_) * Constants::scale));
    lastX_ = fingerX_;
}

// Branches with a number do nothing when isOpenHandler() says no; the mainline, hero, society and
// lion houses have no such test. Where removeDisparkHandler() is called, it runs before the screen
// opens.
void CityFace::onHouse(const std::string& name) {
    if (!touchable()) return;
    auto dispark = dispark::DisparkControl::instance();
    if (name == "effcet_mainline_house") {
        TownScreens::open("MainMapDialog", true);
        dispark->checkMajorOpen();
    } else if (name == "effcet_shop_house") {
        if (dispark->isOpenHandler(11)) TownScreens::open("ShopDlg", true);
    } else if (name == "effcet_magicball_house") {
        if (!dispark->isOpenHandler(14)) return;
        dispark->removeDisparkHandler(14);
        TownScreens::open("MagicOrbDia", true);
    } else if (name == "effcet_hero_house") {
        TownScreens::open("HeroDialog", true);
    } else if (name == "effcet_tavern_house") {
        if (dispark->isOpenHandler(3)) TownScreens::open("TavernDialog", true);
    } else if (name == "effcet_transcript_house") {
        if (dispark->isOpenHandler(8)) TownScreens::open("FBMapDialog", true);
    } else if (name == "effcet_hecheng") {
        if (!dispark->isOpenHandler(1)) return;
        dispark->removeDisparkHandler(1);
        TownScreens::open("BlacksmithDialog", true);
    } else if (name == "effcet_pvp_house") {
        if (!dispark->isOpenHandler(7)) return;
        dispark->removeDisparkHandler(7);
        arenaEntry();
    } else if (name == "effcet_society_house") {
        com::utils::RollTips::addLangue("functionWait");
    } else if (name == "effcet_lion_house") {
        TownScreens::open("RankDlg", true);
    }
}

void CityFace::arenaEntry() {
    // Tested here as well as in onHouse(), because the 12_0 event comes in directly. A player
    // without an arena name gets the naming dialog instead of the arena.
    if (!dispark::DisparkControl::instance()->isOpenHandler(7)) return;
    if (GameMgr::instance()->arenaname.empty())
        TownScreens::open("ArenaCreateNameDlg", false, false);
    else
        TownScreens::open("ArenaDialog", true);
}

void CityFace::onArenaEvent(engine::Event&) {
    arenaEntry();
}

// A code outside 0 to 2 changes nothing. For a status, 0 and 1 show the button and 2 hides it; for
// a claim, only 1 shows it. The activity bar is placed again each time, further left when the
// button is hidden.
void CityFace::onFirstPay(int code, bool isClaim) {
    if (code < 0 || code > 2 || !icon) return;
    const bool shown = isClaim ? code == 1 : code != 2;
    icon->cityAticveBar->btn_fristpay->setVisible(shown);
    icon->placeActiveBar(!shown);
}

void CityFace::onFirstPayStart(engine::Event& event) {
    // The loader goes before the payload is looked at, so a reply of an unexpected type can't
    // leave it standing.
    com::utils::ShowLoader::remove();
    if (const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>())
        if (auto reply = std::dynamic_pointer_cast<net::data::s::SFirstPayStart>(*m))
            onFirstPay(reply->code, false);
}

void CityFace::onFirstPayPrize(engine::Event& event) {
    com::utils::ShowLoader::remove();
    if (const auto* m = event.dataAs<std::shared_ptr<com::net::DataBase>>())
        if (auto reply = std::dynamic_pointer_cast<net::data::s::SFirstPayPrize>(*m))
            onFirstPay(reply->code, true);
}

// Finds the control for a guide step. Two of the keys switch off touches on the buildings and
// return null, so null doesn't always mean an unknown key.
engine::Ptr<engine::DisplayObject> CityFace::getGuideDisplay(const std::string& key) {
    if (key == "下拉列表") return icon;
    if (key == "福利" || key == "主线按钮") {
        houses_->setTouchable(false);
        return nullptr;
    }
    if (key == "英雄之家") {
        auto hall = getHouseByName("effcet_hero_house");
        // A one-time handler: the next tap on the hero house moves the guide on. The hook is
        // tested at the tap, since it may be empty.
        if (hall)
            hall->onClick.addOnce([](House&) {
                if (com::view::ViewRuntime::guideGotoNext) com::view::ViewRuntime::guideGotoNext();
            });
        return hall;
    }
    if (key == "背包按钮" && icon) return icon->cityMenubar->btn_bag;
    return nullptr;
}

// Handles only the load command and takes the number after the first comma: "加载关卡,12" calls
// gotoTollgateData(12). Without a comma nothing happens, and text that is not a number reads as 0.
void CityFace::executeGuideDuz(const std::string& key) {
    if (key.find("加载关卡") == std::string::npos) return;
    const auto comma = key.find(',');
    if (comma == std::string::npos) return;
    net::message::GameMessage::gotoTollgateData(std::atoi(key.c_str() + comma + 1));
}

std::any CityFace::getViewGuideDisplay(const std::string& key) {
    const char* name = key == "宝珠商店"   ? "effcet_magicball_house"
                       : key == "英雄酒馆" ? "effcet_tavern_house"
                       : key == "铁匠铺"   ? "effcet_hecheng"
                       : key == "竞技场"   ? "effcet_pvp_house"
                                           : nullptr;
    if (!name || !houses_) return {};
    auto building = houses_->houseByName(name);
    if (!building) return {};
    // The HUD is blocked only once the building is found; an unknown key or a missing house has
    // already returned an empty any.
    if (icon) icon->setTouchable(false);
    std::weak_ptr<engine::DisplayObject> hall = houses_->houseByName("effcet_hero_house");
    // A tap on the guided building makes the hero house touchable again; the weak pointer covers a
    // house that is gone by then.
    building->onClick.addOnce([hall](House&) {
        if (auto h = hall.lock()) h->setTouchable(true);
    });
    // std::any is read back by its exact type, so the house is stored as a DisplayObject pointer
    // and not as a House pointer.
    return engine::Ptr<engine::DisplayObject>(building);
}

// Finds animated spots only; the name of a still one gives null, as an unknown name does.
engine::Ptr<House> CityFace::getHouseByName(const std::string& name) const {
    for (const auto& s : HouseContainer::spots())
        if (name == s.name && s.animated) return houses_->houseByName(name);
    return nullptr;
}

}  // namespace game::view::city
