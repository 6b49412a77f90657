/*
 * Fills the bottom panel's fixed captions and its two button labels from the language table.
 */
#include "client/game/view/embattle/EmbattleFigthView.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/Langue.h"
#include "engine/text/TextField.h"

namespace game::view::embattle {

void EmbattleFigthView::init() {
    using com::langue::Langue;
    txt_des1->setText(Langue::getLangue("Hero"));
    txt_des2->setText(Langue::getLangue("useup"));
    // One language entry supplies both power captions as separate pieces; a missing piece becomes
    // an empty string instead of an out-of-range read.
    const auto power = Langue::getLans("Our_combat_power");
    txt_des3->setText(!power.empty() ? power[0] : std::string());
    txt_des4->setText(power.size() > 1 ? power[1] : std::string());
    auto__Scale9Button->setText(Langue::getLangue("autoEmbattle"));
    battle__Scale9Button->setText(Langue::getLangue("Into_battle"));
}

}  // namespace game::view::embattle
