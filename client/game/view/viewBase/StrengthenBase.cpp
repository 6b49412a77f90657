/*
 * Lays out the strengthen tab in two halves. At the left the item grid and the stone picker share
 * one position, with the picker hidden at first; at the right stand the item slot, the stone
 * slots, the stat lines, the costs and the button. Widgets are created, then added from back to
 * front, then registered by name, and that order matters because both later steps copy the
 * pointers.
 */
#include "client/game/view/viewBase/StrengthenBase.h"

#include "client/game/view/blacksmith/StonePane.h"
#include "client/game/view/blacksmith/render/EquipContainer.h"
#include "client/game/view/blacksmith/render/EquipRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

using L = WidgetLayout;

namespace {
// Fixes the height at 28 and the font size at 20 for the tab's text lines, so callers choose just
// place, width, colour and alignment. The height equals that of the bars behind the stats.
engine::Ptr<engine::TextField> line(float x, float y, float w, std::uint32_t color,
                                    engine::HAlign align = engine::HAlign::Left) {
    return L::text(x, y, w, 28, 20, color, align);
}
}  // namespace

StrengthenBase::StrengthenBase() : View(true) {
    selectedAnimation = comm::SelectionClip::create();
    // The clip is made first because the list's cells share it.
    list_bag = blacksmith::render::EquipRender::makeList(selectedAnimation);
    list_bag->setPosition(30, 65);
    addChild(list_bag);
    stonePane = com::view::Clickable::create<blacksmith::StonePane>();
    stonePane->setPosition(30, 65);
    // The picker covers the same spot as list_bag and is added after it, so while visible it would
    // draw over the grid. Starting hidden leaves the grid in view.
    stonePane->setVisible(false);
    addChild(stonePane);
    equip = std::make_shared<blacksmith::render::EquipContainer>();
    equip->setPosition(520, 90);
    addChild(equip);
    // The heading over the item, between the dialog's title plate and the item's frame.
    addChild(L::image("ui_qianghua_xiaotaitou_wenzi", 493, 57));
    // Slots stand 120 apart at x 400, 520 and 640, so the middle one lines up with the item slot
    // at 520. The array index is also the suffix of the registered name: stones[2] is "stone2".
    for (std::size_t s = 0; s < stones.size(); ++s) {
        stones[s] = std::make_shared<blacksmith::render::EquipContainer>();
        stones[s]->setPosition(400 + 120.f * static_cast<float>(s), 330);
        addChild(stones[s]);
        registerField("stone" + std::to_string(s), stones[s]);
    }
    nameLabel = line(400, 200, 340, 0xFFFF00, engine::HAlign::Center);
    // One bar per stat row, 2 above its text: 230 behind the attack line at 232, 260 behind the hp
    // line at 262.
    bgImage0 = L::scale9("ui_dicengying02_jiemian", 396, 230, 344, 28);
    bgImage1 = L::scale9("ui_dicengying02_jiemian", 396, 260, 344, 28);
    for (const auto& back : {bgImage0, bgImage1}) back->setAlpha(0.5f);
    attack = line(436, 232, 120, 0xFFFFFF);
    addAttack = line(560, 232, 120, 0x00FF00);
    hp = line(436, 262, 120, 0xFFFFFF);
    addHp = line(560, 262, 120, 0x00FF00);
    successRatioLabel = line(400, 292, 340, 0xFFFFFF);
    // The cost row is packed from left to right on y 440: the caption fills 400 to 464, where the
    // coin starts; the first amount fills 500 to 580, and the diamond follows at 584 with its
    // amount at 620.
    text_useup = line(400, 440, 64, 0xFFFFFF);
    coin = L::image("ui_jinbi01_tubiao", 464, 440);
    spend1 = line(500, 440, 80, 0xFFFFFF);
    diamond = L::image("ui_zuanshi01_tubiao", 584, 440);
    spend2 = line(620, 440, 80, 0xFFFFFF);
    hero = line(400, 60, 100, 0xFFFFFF);
    heroName = line(500, 60, 240, 0xFFFF00);
    heroTime = line(400, 470, 340, 0xFF9900);
    strenthenScale9Button = L::button9("ui_lan03_01_anniu", 500, 500, 160, 54, 22);
    // The bars go in before the icons and the stat texts; added later, they would tint what they
    // are meant to back.
    addChild(nameLabel);
    addChild(bgImage0);
    addChild(bgImage1);
    addChild(L::image("ui_gongji01_tubiao", 400, 232));
    addChild(attack);
    addChild(addAttack);
    addChild(L::image("ui_shengming01_tubiao", 400, 262));
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             hp, addHp, successRatioLabel, text_useup, coin, spend1, diamond, spend2, hero, heroName,
             heroTime, strenthenScale9Button})
        addChild(c);
    // The pairs hold base-class pointers so that lists, texts, images and buttons can go through
    // one loop. The table copies the pointers, so it must come after the assignments above. The
    // stone slots are not in it, having been registered in their own loop.
    for (auto [name, f] : std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"list_bag", list_bag},
             {"stonePane", stonePane},
             {"equip", equip},
             {"strenthenScale9Button", strenthenScale9Button},
             {"nameLabel", nameLabel},
             {"attack", attack},
             {"hp", hp},
             {"addAttack", addAttack},
             {"addHp", addHp},
             {"bgImage0", bgImage0},
             {"bgImage1", bgImage1},
             {"successRatioLabel", successRatioLabel},
             {"spend1", spend1},
             {"coin", coin},
             {"spend2", spend2},
             {"diamond", diamond},
             {"text_useup", text_useup},
             {"hero", hero},
             {"heroName", heroName},
             {"heroTime", heroTime}})
        registerField(name, f);
}

}  // namespace game::view::viewBase
