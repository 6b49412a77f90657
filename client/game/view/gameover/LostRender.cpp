/*
 * Draws one hint row and carries out its go-to button. The list's item arrives in onDataChanged,
 * which passes its fields to setData; that keeps the type and stage and redraws icon, stars and
 * text. A press on the button runs go(), which picks the destination from the kept type, so the
 * icons, the texts and the switch must agree on the same type numbers.
 */
#include "client/game/view/gameover/LostRender.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/game/data/TollgateData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/heroHall/render/StarBarRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/display/Event.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

LostRender::LostRender() {
    ok_Scale9Button->setText(com::langue::Langue::getLangue("now_goto_btn"));
    ok_Scale9Button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { go(); });
    setName("LostRender");
}

void LostRender::onDataChanged() {
    // The pointer form of any_cast gives null for an empty item or one of another type, and the
    // row then stays as it was.
    if (const auto* hint = std::any_cast<Hint>(&data())) setData(hint->type, hint->stageId);
}

void LostRender::setData(int type, std::int32_t stageId) {
    type_ = type;
    stageId_ = stageId;
    // The former star bar goes first: without this a second call would lay a new bar over it, or
    // leave stars on a type that has none.
    if (stars) stars->removeFromParent(true);
    stars.reset();
    if (type == 0 || type == 3) {
        icon->setTexture(WidgetLayout::texture("photo_525"));
        auto bar = std::make_shared<game::view::heroHall::render::StarBarRender>();
        bar->updataStar(5, 0.9f);
        // Centred on the frame, its bottom 6 above the frame's bottom edge.
        bar->setPosition(quality->x() + (98 - bar->width()) / 2, quality->y() + 98 - 6 - bar->height());
        addChild(bar);
        stars = bar;
        txt_level->setText("");
    } else if (type >= 1 && type <= 5) {
        icon->setTexture(WidgetLayout::texture("icon_201002"));
        txt_level->setText("+15");
    } else {
        icon->setTexture(WidgetLayout::texture("ui_button_look_iocn"));
        txt_level->setText("");
    }
    icon->readjustSize();
    const auto texts = com::langue::Langue::getLans("GUIDE_TYPE");
    // The check for a negative type comes before the cast, which would turn -1 into a huge index.
    // With seven texts, type 6 shows the last one and type 7 an empty string.
    txt_des->setText(type >= 0 && static_cast<std::size_t>(type) < texts.size() ? texts[type]
                                                                                : std::string());
}

void LostRender::go() {
    auto dialogs = com::dialog::DialogMgr::instance();
    auto dispark = game::view::dispark::DisparkControl::instance();
    // The stage held by GameMgr comes first; the row's own stageId_ serves when none is held
    // there.
    auto sameStage = [this] {
        auto row = game::managers::GameMgr::instance()->tollgateData;
        game::net::message::GameMessage::gotoTollgateData(row ? row->id : stageId_);
    };
    switch (type_) {
        case 0:
            // With a free hero at hand the button leads back to the stage; with none it leads to
            // the tavern, provided isOpenHandler(3) agrees.
            if (!game::managers::HeroDataMgr::instance()->getFreeBattleHero().empty())
                sameStage();
            else if (dispark->isOpenHandler(3))
                dialogs->openByName("TavernDialog");
            break;
        case 1:
            dialogs->openByName("HeroDialog", 0);
            break;
        case 2:
            if (dispark->isOpenHandler(1)) dialogs->openByName("BlacksmithDialog", 0);
            break;
        case 3:
            if (dispark->isOpenHandler(12)) dialogs->openByName("HeroDialog", 1);
            break;
        case 4:
            if (dispark->isOpenHandler(20)) dialogs->openByName("MagicOrbDia", 0);
            break;
        case 5:
            if (dispark->isOpenHandler(18)) dialogs->openByName("MagicOrbDia", 1);
            break;
        // Type 6 lands here, and so does the initial -1 of a row not yet given a hint.
        default:
            // The formation then opens with its best-clear videos unfolded.
            game::utils::LocalShareManager::getInstance()->save("beast_battle", 1);
            sameStage();
            break;
    }
}

}  // namespace game::view::gameover
