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

BattleVideoRank::BattleVideoRank() : View(true) {
    bgImage = LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", -50, 0, 592, 428);
    bgImage->setTouchable(false);
    addChild(bgImage);
    registerField("bgImage", bgImage);
    for (std::size_t k = 0; k < 3; ++k) {
        const float y = 37 + 123.f * static_cast<float>(k);
        const std::string d = std::to_string(k);
        auto row = LayoutKit::scale9("ui_danxiangkuangdi", 20, y, 489, 101);
        addChild(row);
        registerField("bg" + d, row);
        addChild(LayoutKit::image("ui_paihangshuzi_" + std::to_string(k + 1), 26, y + 30));
        auto nameBg = LayoutKit::scale9("ui_dicengying02_jiemian", 170, y + 10, 373 - 60, 41);
        addChild(nameBg);
        registerField("bgImage" + d, nameBg);
        nameBg->setAlpha(0.5);
        auto back = LayoutKit::image("ui_touxiangdi01_01", 76, y + 8);
        addChild(back);
        ico_hero[k] = LayoutKit::image("photo_501", 82, y + 14);
        ico_hero[k]->setWidth(72);
        ico_hero[k]->setHeight(72);
        addChild(ico_hero[k]);
        addChild(LayoutKit::image("ui_touxiangdi01_02", 76, y + 8));
        txt_name[k] = LayoutKit::text(180, y + 14, 280, 31, 24, 0xffffff);
        addChild(txt_name[k]);
        registerField("txt_name" + d, txt_name[k]);
        addChild(LayoutKit::image("ui_dingbuxinxi_01_anniu", 176, y + 58));
        addChild(LayoutKit::image("ui_zhandouli02_tubiao", 176, y + 56));
        txt_power[k] = LayoutKit::text(206, y + 60, 120, 31, 20, 0xffffff);
        addChild(txt_power[k]);
        registerField("txt_power" + d, txt_power[k]);
        look_Scale9Button[k] = LayoutKit::button("ui_hong02_01_anniu", 340, y + 56, 152, 39, 24);
        addChild(look_Scale9Button[k]);
        registerField("look" + d + "_Scale9Button", look_Scale9Button[k]);
    }
    btn_menu1 = std::make_shared<engine::Button>(LayoutKit::texture("ui_zhuangshixianquan04_jiemian"));
    btn_menu1->setPosition(511, 75);
    btn_menu1->setWidth(61);
    btn_menu1->setHeight(174);
    btn_menu = std::make_shared<engine::Button>(LayoutKit::texture("icon_huchucaozuolan02_tubiao"));
    btn_menu->setPosition(520, 55);
    text_Help = LayoutKit::text(530, 116, 28, 119, 24, 0xffffff);
    text_Help->setTouchable(false);
    for (const auto& [n, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"btn_menu1", btn_menu1}, {"btn_menu", btn_menu}, {"text_Help", text_Help}}) {
        addChild(o);
        registerField(n, o);
    }
}

bool BattleVideoRank::wanted() {
    auto stage = managers::GameMgr::instance()->tollgateData;
    return stage && stage->id < 1000;
}

void BattleVideoRank::init() {
    text_Help->setText(getLangue("Help_Clearance"));
    for (const auto& b : look_Scale9Button) b->setText(getLangue("go_to_Watch"));
    setVisible(wanted());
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
    isOpen = !isOpen;
    onTweenClick(true);
}

void BattleVideoRank::onTweenClick(bool isSave) {
    if (isTweening) return;
    isOpen = !isOpen;
    const float to = isOpen ? OPEN_X : CLOSED_X;
    if (x() == to) return;
    btn_menu->setUpState(
        LayoutKit::texture(isOpen ? "icon_shouqicaozuolan02_tubiao" : "icon_huchucaozuolan02_tubiao"));
    isTweening = true;
    engine::TweenOptions spec;
    spec.properties = {{"x", to}};
    const bool open = isOpen;
    std::weak_ptr<BattleVideoRank> weak = std::static_pointer_cast<BattleVideoRank>(shared_from_this());
    spec.onComplete = [weak, isSave, open] {
        auto self = weak.lock();
        if (!self) return;
        if (isSave) LocalShareManager::getInstance()->save(LocalShareManager::BEAST_BATTLE, open ? 1.0 : 0.0);
        self->isTweening = false;
    };
    com::view::ViewRuntime::juggler().tween(shared_from_this(), SLIDE, spec);
    if (isOpen && !rankList) {
        com::utils::ShowLoader::add();
        net::message::GameMessage::sendBattleRank(managers::GameMgr::instance()->tollgateData->id);
    }
}

void BattleVideoRank::showList(const std::vector<Slot>& slots) {
    rankList = slots;
    for (std::size_t k = 0; k < 3; ++k) {
        const Slot s = k < slots.size() ? slots[k] : Slot{};
        look_Scale9Button[k]->setVisible(s.has_value());
        lookIndex_[k] = s ? s->index : 0;
        txt_power[k]->setText(s ? std::to_string(s->power) : std::string());
        txt_name[k]->setText(s ? s->name : getLangue("NOTENCHANTING"));
        ico_hero[k]->setTexture(LayoutKit::texture(common::Res::getRolePhotos(s ? s->picture : 0)));
    }
}

void BattleVideoRank::onRank(engine::Event& e) {
    com::utils::ShowLoader::remove();
    if (const auto* slots = e.dataAs<std::vector<Slot>>()) showList(*slots);
}

void BattleVideoRank::onMenu(engine::Event&) {
    onTweenClick(true);
}

void BattleVideoRank::onLook(engine::Event& e) {
    if (!rankList) return;
    int k = -1;
    for (std::size_t i = 0; i < look_Scale9Button.size(); ++i)
        if (e.currentTarget() == look_Scale9Button[i].get()) k = lookIndex_[i];
    if (k < 0 || static_cast<std::size_t>(k) >= rankList->size() || !(*rankList)[static_cast<std::size_t>(k)])
        return;
    com::utils::ShowLoader::add();
    net::message::GameMessage::sendBattleRankVideoInfo(k + 1,
                                                       managers::GameMgr::instance()->tollgateData->id);
}

}  // namespace game::view::embattle
