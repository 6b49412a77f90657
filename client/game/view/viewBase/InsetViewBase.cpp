/*
 * Builds the gem tab in one pass: the constructor creates the controls, places them at fixed
 * coordinates, adds them to the view and registers most of them under string names. The shared
 * selection clip comes first because the equipment list is made with it. Children added later are
 * drawn over earlier ones, so the order of the addChild calls is part of the layout. Two pictures,
 * the socket heading and the coin beside the cost, are added without a member to reach them by.
 */
#include "client/game/view/viewBase/InsetViewBase.h"

#include "client/game/view/blacksmith/BallPane.h"
#include "client/game/view/blacksmith/render/EmbedBallItem.h"
#include "client/game/view/blacksmith/render/EquipContainer.h"
#include "client/game/view/blacksmith/render/EquipRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

using L = WidgetLayout;

InsetViewBase::InsetViewBase() : View(true) {
    selectedAnimation = comm::SelectionClip::create();
    // The clip is passed in here, so it has to exist before this call.
    list_equip = blacksmith::render::EquipRender::makeList(selectedAnimation);
    list_equip->setPosition(30, 65);
    addChild(list_equip);
    ballPane = com::view::Clickable::create<blacksmith::BallPane>();
    ballPane->setPosition(30, 50);
    // The picker covers nearly the same place as the list and is added after it, so it would lie
    // on top; it starts hidden to leave the list in view.
    ballPane->setVisible(false);
    addChild(ballPane);
    equip = std::make_shared<blacksmith::render::EquipContainer>();
    equip->setPosition(520, 90);
    equip->ad->setVisible(false);
    addChild(equip);
    // The heading over the row of sockets.
    addChild(L::image("ui_xiangqian_xiaotaitou_wenzi", 493, 256));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = std::make_shared<blacksmith::render::EmbedBallItem>();
        // A step of 72 puts the five cells at x 390, 462, 534, 606 and 678.
        items[i]->setPosition(390 + 72.f * static_cast<float>(i), 300);
        items[i]->setScale(0.7f);
        addChild(items[i]);
        registerField("item" + std::to_string(i), items[i]);
        // The field is item<i>; the cell itself is named after its socket.
        items[i]->setName(std::to_string(i));
    }
    equipName = L::text(400, 200, 340, 30, 22, 0xFFFF00, engine::HAlign::Center);
    hero = L::text(400, 60, 100, 28, 20, 0xFFFFFF, engine::HAlign::Left);
    heroName = L::text(500, 60, 240, 28, 20, 0xFFFF00, engine::HAlign::Left);
    text_useup = L::text(400, 440, 64, 28, 20, 0xFF0000, engine::HAlign::Left);
    spend = L::text(500, 440, 100, 28, 20, 0xFFFFFF, engine::HAlign::Left, "0");
    strenthenScale9Button = L::button9("ui_lv03_01_anniu", 500, 500, 160, 54, 22);
    addChild(text_useup);
    addChild(L::image("ui_jinbi01_tubiao", 464, 440));
    // The element type is spelled out because the pointers have different types, from which a bare
    // braced list could not deduce one.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             equipName, hero, heroName, spend, strenthenScale9Button})
        addChild(c);
    // The sockets are missing from this table because the loop above has registered them as item0
    // to item4.
    for (auto [name, f] : std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"list_equip", list_equip},
             {"ballPane", ballPane},
             {"equip", equip},
             {"equipName", equipName},
             {"hero", hero},
             {"heroName", heroName},
             {"spend", spend},
             {"text_useup", text_useup},
             {"strenthenScale9Button", strenthenScale9Button}})
        registerField(name, f);
}

}  // namespace game::view::viewBase
