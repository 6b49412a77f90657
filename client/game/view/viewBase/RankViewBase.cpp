/*
 * Lays out the arena's ranking tab with its header above the opponent list, and makes the controls
 * reachable by name. The plate and badge are added first, so they lie behind the rest; the named
 * controls then go through one loop that both displays and registers them. No wording or list data
 * is set here.
 */
#include "client/game/view/viewBase/RankViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/RankItemViewBase.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

RankViewBase::RankViewBase() {
    setName("RankView");
    setPosition(190, 84);
    addChild(LayoutKit::scale9("ui_danxiangkuangdi00", 0, 0, 720, 110));
    addChild(LayoutKit::image("ui_iocn_qualifying1", 14, 14));
    txtName = LayoutKit::text(110, 10, 200, 36, 26, 0xffcc33);
    txtNumTitle = LayoutKit::text(330, 14, 150, 30, 22, 0xffcc33, false);
    txtNum = LayoutKit::text(480, 14, 80, 30, 22, 0xffffff, false);
    txtFightNumTitle = LayoutKit::text(330, 62, 150, 30, 22, 0xffcc33, false);
    txtFightNum = LayoutKit::text(480, 62, 100, 30, 22, 0xffffff, false);
    huanBtn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", 580, 8, 130, 46, 24);
    zxBtn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", 580, 58, 130, 46, 24);
    list_hero = std::make_shared<engine::List>();
    list_hero->setPosition(10, 120);
    // The width comes from the row class, so list and rows stay equally wide: from x = 10 they end
    // at 710, centred under the plate of 720. The height of 326 shows about three and a third rows
    // of 98.
    list_hero->setWidth(RankItemViewBase::WIDTH);
    list_hero->setHeight(326);
    // The pairs hold base pointers so that different control types fit one list, while the members
    // keep their concrete types. A new control needs an entry here to be both shown and
    // registered.
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txtName", txtName},
             {"txtNumTitle", txtNumTitle},
             {"txtNum", txtNum},
             {"txtFightNumTitle", txtFightNumTitle},
             {"txtFightNum", txtFightNum},
             {"huanBtn_Scale9Button", huanBtn_Scale9Button},
             {"zxBtn_Scale9Button", zxBtn_Scale9Button},
             {"list_hero", list_hero}}) {
        addChild(o);
        registerField(name, o);
    }
}

}  // namespace game::view::viewBase
