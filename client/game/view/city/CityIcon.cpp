/*
 * Drives the town HUD: it places the bars, puts the money counters on the global layer and keeps
 * warning badges on the buttons. show() and updateBadges() read badge states from the managers,
 * while onBusFlag() applies single changes as events arrive; both go through setBadge(), which
 * keeps one badge per key. Button taps end in onButton(), which picks the screen by the button's
 * name.
 */
#include "client/game/view/city/CityIcon.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/Attain.h"
#include "client/game/data/VipData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/chat/component/ZRChatMiniComponent.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"

namespace game::view::city {

using common::Constants;
using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using managers::GameMgr;

// Does nothing if dic already has this name, so repeated calls don't stack badges. A negative x or
// y picks the default place: on a child 100 wide and 80 high that is 92, 16. Sizes are taken from
// child even when the badge goes into a button's contents.
void CityIcon::createAction(const engine::Ptr<engine::DisplayObjectContainer>& child, const std::string& name,
                            std::map<std::string, engine::Ptr<engine::DisplayObject>>& dic, float x,
                            float y) {
    if (!child || dic.count(name)) return;
    engine::Ptr<engine::DisplayObject> badge;
    // A still image takes over when the animation can't be created.
    if (auto clip = spriter::AnimationCreator::instance()->createPlaying(
            "effect_warning", manager::AssetMgr::instance(), "NewAnimation")) {
        badge = clip;
    } else {
        badge = std::make_shared<engine::Image>(viewBase::LayoutKit::texture("effect_warning", 0xe02020ff));
    }
    badge->setName("badge_" + name);
    badge->setTouchable(false);
    badge->setPosition(x >= 0 ? x : child->width() * 0.92f, y >= 0 ? y : child->height() * 0.2f);
    auto target = child;
    if (auto button = std::dynamic_pointer_cast<engine::Button>(child)) target = button->contents();
    target->addChild(badge);
    dic[name] = badge;
}

void CityIcon::removeAction(const std::string& name,
                            std::map<std::string, engine::Ptr<engine::DisplayObject>>& dic) {
    auto it = dic.find(name);
    if (it == dic.end()) return;
    it->second->removeFromParent(true);
    // The entry must go along with the picture, or createAction() would take the badge as still
    // present.
    dic.erase(it);
}

// Folds VIP levels into five groups, with 0 for none: 1 to 4, 5 to 6, 7 to 10, 11 to 13, and 14
// up. Level 8 gives 3.
int CityIcon::seatVipId(int vipLv) {
    if (vipLv <= 0) return 0;
    if (vipLv <= 4) return 1;
    if (vipLv <= 6) return 2;
    if (vipLv <= 10) return 3;
    if (vipLv <= 13) return 4;
    return 5;
}

// True when vipData's own dayPrize is 0 and the base row's dayPrize equals the player's group: at
// VIP 8 the row must hold 3. Level 0 or missing VIP data gives false.
bool CityIcon::vipGiftWaiting() {
    auto gm = GameMgr::instance();
    const int g = seatVipId(gm->vip);
    if (g <= 0 || !gm->vipData || gm->vipData->dayPrize != 0 || !gm->vipData->baseVip) return false;
    return gm->vipData->baseVip->dayPrize == g;
}

void CityIcon::init() {
    const float v = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    placeActiveBar(false);
    cityMenubar->setX(v - cityMenubar->width());
    btn_tcouh->setX(v - btn_tcouh->width());
    // isInside means the menu is folded away above the top edge. Position and picture must agree
    // with it, since onFold() takes its direction from the flag.
    if (isInside) {
        cityMenubar->setY(-cityMenubar->height());
        btn_tcouh->background()->setTexture(viewBase::LayoutKit::texture("icon_dakaicaozuolan_tubiao"));
    } else {
        cityMenubar->setY(0);
        btn_tcouh->background()->setTexture(viewBase::LayoutKit::texture("icon_shouqicaozuolan_tubiao"));
    }
    moneyBar_ = std::make_shared<engine::Sprite>();
    moneyBar_->setName(MONEY_BAR);
    float x = 0;
    int place = 0;
    // Kinds 0, 1, 2 and 7 stand at x 0, 188, 376 and 564. The names count places, not kinds, so
    // kind 7 is goodsView_3.
    for (int kind : {0, 1, 2, 7}) {
        auto counter = com::view::Clickable::create<component::CommGoodsView>(kind);
        counter->setName("goodsView_" + std::to_string(place++));
        counter->setX(x);
        moneyBar_->addChild(counter);
        x += 188;
    }
    // Centred after the counters are in, because the width comes from them.
    moneyBar_->setPosition(std::floor((v - moneyBar_->width()) / 2), 5);
    // The bar hangs on the global layer and not on this icon, so visibleElements() doesn't hide it
    // and dispose() has to take it off.
    common::ZRSession::layerGlobal()->addChild(moneyBar_);
    ZRFunctionManager::registerFunction(ZRGlobalDef::GET_TOLLGATE_GIFT, {this, &CityIcon::onGiftAnswer});
}

// Centres the activity bar, or puts it 45 further left when shifted: a view of 960 and a bar of
// 600 give x 180 or 135.
void CityIcon::placeActiveBar(bool shifted) {
    const float v = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    const float w = cityAticveBar->width();
    cityAticveBar->setPosition(std::floor((shifted ? v - w - 90 : v - w) / 2), 75);
}

void CityIcon::addListenerHandler() {
    // These buttons share one handler that tells them apart by name, so a button added here also
    // needs a branch in onButton().
    for (const auto& b :
         {btn_strategy, ico_hero, btn_vip, btn_tcouh, cityAticveBar->btn_fristpay, cityAticveBar->btn_pay,
          cityAticveBar->btn_qindao, cityAticveBar->btn_vipReward, cityAticveBar->btn_notice,
          cityAticveBar->btn_giftButton, cityMenubar->btn_xingyun, cityMenubar->btn_pic,
          cityMenubar->btn_reward, cityMenubar->btn_mail, cityMenubar->btn_bag})
        addViewListener(b, engine::Event::TRIGGERED, delegate(&CityIcon::onButton));
    for (const char* e : {"m2", "21", "22", "31", "25", "upHeroPhoto", "13_1"})
        addContextListener(e, delegate(&CityIcon::onBusFlag));
}

void CityIcon::show() {
    sendMessage<net::data::c::CGet_tired>();
    auto gm = GameMgr::instance();
    if (auto photo = common::Res::instance()->getRolePhoto(gm->picture))
        ico_hero->background()->setTexture(photo);
    txt_vip->setText(std::to_string(gm->vip));
    cityAticveBar->btn_vipReward->setVisible(true);
    updateBadges();
    setBadge("reward", cityMenubar->btn_reward, achievement::AchievementData::instance()->isReceive);
    // The daily and task badges sit on the same button under separate keys, so clearing one leaves
    // the other.
    setBadge("daily", btn_strategy, dailyWaiting(), -1);
}

// Looks through the type 9 rows for one whose progress is below its condition: 2 of 3 counts, 3 of
// 3 doesn't. Rows without progress data are skipped.
bool CityIcon::dailyWaiting() {
    auto store = achievement::AchievementData::instance();
    for (const auto& row : data::Attain::getListByType(9, GameMgr::instance()->tollgateID))
        if (auto info = row ? store->getAttainInfoById(row->id) : nullptr; info && info->num < row->condition)
            return true;
    return false;
}

void CityIcon::setBadge(const std::string& key, const engine::Ptr<engine::Button>& on, bool shown, float x) {
    if (shown)
        createAction(on, key, badges_, x);
    else
        removeAction(key, badges_);
}

// The reward and daily badges are not refreshed here; show() sets those.
void CityIcon::updateBadges() {
    auto gm = GameMgr::instance();
    setBadge("qindao", cityAticveBar->btn_qindao, gm->sign_reward == 1);
    setBadge("vipReward", cityAticveBar->btn_vipReward, vipGiftWaiting());
    setBadge("gift", cityAticveBar->btn_giftButton, managers::ZRTollgateInfoManager::instance()->isGetGift());
    bool task = false;
    auto tasks = net::message::TaskDataMgr::instance();
    for (const auto& k : tasks->hash.keys())
        if (auto t = tasks->hash.getValue(k); t && t->state == 1) task = true;
    setBadge("task", btn_strategy, task);
    setBadge("mail", cityMenubar->btn_mail, net::message::MailMessage::isNotice);
    setBadge("notice", cityAticveBar->btn_notice, gm->hasNotice, -1);
}

void CityIcon::onBusFlag(engine::Event& event) {
    // An event without a bool counts as false and so takes the badge off. Types 21, 25 and 13_1
    // ignore the payload and read the managers, which must be up to date before the event is sent.
    const bool* b = event.dataAs<bool>();
    const bool flag = b && *b;
    const std::string& type = event.type();
    if (type == "m2")
        setBadge("mail", cityMenubar->btn_mail, flag);
    else if (type == "21")
        setBadge("qindao", cityAticveBar->btn_qindao, GameMgr::instance()->sign_reward == 1);
    else if (type == "22")
        setBadge("notice", cityAticveBar->btn_notice, flag, -1);
    else if (type == "31")
        setBadge("reward", cityMenubar->btn_reward, flag);
    else if (type == "25") {
        txt_vip->setText(std::to_string(GameMgr::instance()->vip));
        setBadge("vipReward", cityAticveBar->btn_vipReward, vipGiftWaiting());
    } else if (type == "13_1")
        updateBadges();
    else if (type == "upHeroPhoto") {
        int picture = GameMgr::instance()->picture;
        // A picture number in the event wins over the stored one; if no photo is found, the old
        // portrait stays.
        if (const int* p = event.dataAs<int>()) picture = *p;
        if (auto photo = common::Res::instance()->getRolePhoto(picture))
            ico_hero->background()->setTexture(photo);
    }
}

void CityIcon::onGiftAnswer(const std::vector<std::any>&) {
    setBadge("gift", cityAticveBar->btn_giftButton, managers::ZRTollgateInfoManager::instance()->isGetGift());
}

void CityIcon::onButton(engine::Event& event) {
    auto* target = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
    if (!target) return;
    const std::string name = target->name();
    auto dispark = dispark::DisparkControl::instance();
    // removeDisparkHandler() runs only when the screen really opened, so a failed open leaves the
    // handler for the next tap.
    auto guarded = [&](std::uint32_t id, const char* screen) {
        if (!dispark->isOpenHandler(id)) return;
        if (TownScreens::open(screen, true)) dispark->removeDisparkHandler(id);
    };
    if (name == "ico_hero")
        TownScreens::open("SystemSetDlg", false);
    else if (name == "btn_vip")
        TownScreens::open("VipDlg", true);
    else if (name == "btn_strategy")
        TownScreens::open("TaskDialog", true);
    else if (name == "btn_fristpay")
        TownScreens::open("ActivityDlg", true);
    else if (name == "btn_pay")
        TownScreens::open("VipDlg", true, 1);
    else if (name == "btn_qindao")
        TownScreens::open("LoginRewardDlg", true);
    else if (name == "btn_vipReward")
        TownScreens::open("VipRewardDlg", false);
    else if (name == "btn_notice")
        TownScreens::open("NoticeDlg", false);
    else if (name == "btn_giftButton")
        TownScreens::open("ZRGiftTollgateComponent", false);
    else if (name == "btn_xingyun")
        guarded(5, "LuckyDlg");
    else if (name == "btn_pic")
        guarded(2, "PictureView");
    else if (name == "btn_reward")
        TownScreens::open("AchievementDlg", true);
    else if (name == "btn_mail")
        guarded(9, "EmailDlg");
    else if (name == "btn_bag")
        TownScreens::open("PackDlg", true);
    else if (name == "btn_tcouh")
        onFold();
}

// Slides the menu bar in or out in 0.2 seconds. The fold button is hidden and the menu untouchable
// until the tween ends, so a second tap can't start another slide halfway.
void CityIcon::onFold() {
    auto& j = com::view::ViewRuntime::juggler();
    j.removeTweens(cityMenubar.get());
    btn_tcouh->setVisible(false);
    cityMenubar->setTouchable(false);
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    engine::TweenOptions o;
    if (!isInside) {
        btn_tcouh->background()->setTexture(viewBase::LayoutKit::texture("icon_dakaicaozuolan_tubiao"));
        o.properties = {{"y", -cityMenubar->height()}};
        o.transition = "easeIn";
        // isInside changes at the end of the slide, not at its start. The lambda uses this, so it
        // first checks that the icon is still alive.
        o.onComplete = [self, this] {
            if (!self.lock()) return;
            btn_tcouh->setVisible(true);
            isInside = true;
            cityMenubar->setTouchable(true);
        };
    } else {
        btn_tcouh->background()->setTexture(viewBase::LayoutKit::texture("icon_shouqicaozuolan_tubiao"));
        o.properties = {{"y", 0.f}};
        o.transition = "easeOut";
        o.onComplete = [self, this] {
            if (!self.lock()) return;
            isInside = false;
            cityMenubar->setTouchable(true);
            btn_tcouh->setVisible(true);
        };
    }
    tween(cityMenubar, 0.2, o);
}

// CityFace calls this from pause() and resume(). The mini chat button is reached through a weak
// pointer, as it may be gone.
void CityIcon::visibleElements(bool visible) {
    if (auto chat = chat::component::ZRChatMiniComponent::btn_maxButton.lock()) chat->setVisible(visible);
    for (const auto& o : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             bg1, bg2, ico_hero, btn_vip, txt_vip, btn_strategy, cityAticveBar, cityMenubar, btn_tcouh})
        o->setVisible(visible);
}

void CityIcon::dispose() {
    ZRFunctionManager::removeFunction(ZRGlobalDef::GET_TOLLGATE_GIFT, {this, &CityIcon::onGiftAnswer});
    if (moneyBar_) moneyBar_->removeFromParent(true);
    moneyBar_.reset();
    for (auto& [k, b] : badges_) b->removeFromParent(true);
    badges_.clear();
    // A fold still running is stopped before the base class is disposed, so its completion can't
    // touch the menu afterwards.
    if (com::view::ViewRuntime::hasJuggler() && cityMenubar)
        com::view::ViewRuntime::juggler().removeTweens(cityMenubar.get());
    CityIconBase::dispose();
}

}  // namespace game::view::city
