/*
 * Slides the clear-video panel in and out and asks for a video when a watch button is pressed. The
 * first opening requests the list, whose reply arrives as message "72" in onRank() and is drawn by
 * showList(). rankList without a value means that nothing has been received yet, and isTweening
 * drops toggles during a slide. wanted() gates the listeners and show(), so the code behind them
 * can rely on a stage being set.
 */
#include "client/game/view/embattle/BattleVideoRank.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/TollgateData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::embattle {

using utils::LocalShareManager;
using viewBase::LayoutKit;

bool BattleVideoRank::wanted() {
    auto stage = managers::GameMgr::instance()->tollgateData;
    return stage && stage->id < 1000;
}

void BattleVideoRank::init() {
    text_Help->setText(getLangue("Help_Clearance"));
    for (const auto& b : look_Scale9Button) b->setText(getLangue("go_to_Watch"));
    setVisible(wanted());
    // showList() draws three empty places but also stores them, so rankList is reset afterwards;
    // otherwise the first opening would not request the list.
    showList({Slot{}, Slot{}, Slot{}});
    rankList.reset();
}

void BattleVideoRank::addListenerHandler() {
    if (!wanted()) return;
    addViewListener(btn_menu, engine::Event::TRIGGERED, delegate(&BattleVideoRank::onMenu));
    addViewListener(btn_menu1, engine::Event::TRIGGERED, delegate(&BattleVideoRank::onMenu));
    for (const auto& b : look_Scale9Button)
        addViewListener(b, engine::Event::TRIGGERED, delegate(&BattleVideoRank::onLook));
    addContextListener("72", delegate(&BattleVideoRank::onRank));
}

void BattleVideoRank::show() {
    if (!wanted()) return;
    const auto stored = LocalShareManager::getInstance()->get(LocalShareManager::BEAST_BATTLE);
    isOpen = stored.isNumber() && stored.asDouble() == 1;
    // onTweenClick() flips the flag, so it is inverted beforehand: a stored 1 goes true, false,
    // true and the panel opens. Any other stored value closes it.
    isOpen = !isOpen;
    onTweenClick(true);
}

void BattleVideoRank::onTweenClick(bool isSave) {
    if (isTweening) return;
    isOpen = !isOpen;
    const float to = isOpen ? OPEN_X : CLOSED_X;
    // A panel already at its target needs no slide, for instance when show() asks a closed panel
    // to close. isTweening must not be set in that case, as only a finished slide clears it.
    if (x() == to) return;
    btn_menu->setUpState(
        LayoutKit::texture(isOpen ? "icon_shouqicaozuolan02_tubiao" : "icon_huchucaozuolan02_tubiao"));
    isTweening = true;
    engine::TweenOptions spec;
    spec.properties = {{"x", to}};
    const bool open = isOpen;
    std::weak_ptr<BattleVideoRank> weak = std::static_pointer_cast<BattleVideoRank>(shared_from_this());
    // The state is stored only after the slide and only if isSave is set, so closings made by the
    // formation dialog itself can leave the player's choice alone.
    spec.onComplete = [weak, isSave, open] {
        auto self = weak.lock();
        if (!self) return;
        if (isSave) LocalShareManager::getInstance()->save(LocalShareManager::BEAST_BATTLE, open ? 1.0 : 0.0);
        self->isTweening = false;
    };
    com::view::ViewRuntime::juggler().tween(shared_from_this(), SLIDE, spec);
    // The list is requested only while none is stored; later openings reuse it.
    if (isOpen && !rankList) {
        com::utils::ShowLoader::add();
        net::message::GameMessage::sendBattleRank(managers::GameMgr::instance()->tollgateData->id);
    }
}

void BattleVideoRank::showList(const std::vector<Slot>& slots) {
    rankList = slots;
    for (std::size_t k = 0; k < 3; ++k) {
        // A missing or empty place becomes an empty row without a watch button: with two entries,
        // the third row shows the placeholder text and picture 0.
        const Slot s = k < slots.size() ? slots[k] : Slot{};
        look_Scale9Button[k]->setVisible(s.has_value());
        lookIndex_[k] = s ? s->index : 0;
        txt_power[k]->setText(s ? std::to_string(s->power) : std::string());
        txt_name[k]->setText(s ? s->name : getLangue("NOTENCHANTING"));
        ico_hero[k]->setTexture(LayoutKit::texture(common::Res::getRolePhotos(s ? s->picture : 0)));
    }
}

void BattleVideoRank::onRank(engine::Event& e) {
    // The busy indicator goes first, so it also disappears when the reply carries no list.
    com::utils::ShowLoader::remove();
    if (const auto* slots = e.dataAs<std::vector<Slot>>()) showList(*slots);
}

void BattleVideoRank::onMenu(engine::Event&) {
    onTweenClick(true);
}

void BattleVideoRank::onLook(engine::Event& e) {
    if (!rankList) return;
    int k = -1;
    // The pressed button is turned into the list position kept by showList(). The request counts
    // places from 1, so position 0 asks for place 1.
    for (std::size_t i = 0; i < look_Scale9Button.size(); ++i)
        if (e.currentTarget() == look_Scale9Button[i].get()) k = lookIndex_[i];
    if (k < 0 || static_cast<std::size_t>(k) >= rankList->size() || !(*rankList)[static_cast<std::size_t>(k)])
        return;
    com::utils::ShowLoader::add();
    net::message::GameMessage::sendBattleRankVideoInfo(k + 1,
                                                       managers::GameMgr::instance()->tollgateData->id);
}

}  // namespace game::view::embattle
