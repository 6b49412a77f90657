/*
 * Shows a rival's details and line-up on a card, filled from one reply. The fixed captions are set
 * in init; show then writes the values and puts hero icons into the cells, using cellOfSeat to
 * turn the reply's seat numbers into cells 1 to 9. Without a readable reply the card keeps only
 * its captions.
 */
#include "client/game/view/arena/ArenaRoleDialog.h"

#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::arena {

using viewBase::LayoutKit;

// Both ranges fold onto the same nine cells: 15 and 25 give 5. Numbers outside them, such as 10,
// 20 or 30, give 0, which show takes as no cell.
int ArenaRoleDialog::cellOfSeat(int seat) {
    if (seat >= 11 && seat <= 19) return seat - 10;
    if (seat >= 21 && seat <= 29) return seat - 20;
    return 0;
}

void ArenaRoleDialog::init() {
    enableTween = true;
    clickBackroundClose(0.1f);
    zltitle->setText(getLangue("other_Information"));
    txtNameTitle->setText(getLangue("Nick_Name"));
    txtGhTitle->setText(getLangue("Association"));
    const auto titles = com::langue::Langue::getLans("rankTitles");
    txtRankTitle->setText(titles.size() > 0 ? titles[0] : std::string());
    txtPowerTitle->setText(titles.size() > 3 ? titles[3] : std::string());
    txtNumTitle->setText(getLangue("victory_Field_Number"));
}

void ArenaRoleDialog::show() {
    setToCenter();
    auto m = net::message::Message::messageOf<net::data::s::SColiseumRivalHero>(_parameter);
    if (!m) return;
    txtName->setText(m->name);
    txtGh->setText(m->guild);
    txtRank->setText(std::to_string(m->rank));
    txtPower->setText(std::to_string(m->combat));
    txtNum->setText(std::to_string(m->wins));
    // The reply's number is one above the number shown: 3 prints as 2.
    txtVip->setText(std::to_string(static_cast<int>(m->vip) - 1));
    hero->setPhotoId(m->pic);
    for (const auto& h : m->heroes) {
        if (!h || h->seat == 0) continue;
        const int cell = cellOfSeat(h->seat);
        auto tpl = data::HeroData::hero.getValue(h->type);
        // A seat outside both ranges or an unknown hero type is skipped; the test also keeps the
        // index cell - 1 within 0 to 8.
        if (cell == 0 || !tpl) continue;
        auto pic =
            std::make_shared<engine::Image>(LayoutKit::texture(common::Res::getHeroIconTextures(tpl->show)));
        // Centred by the first cell's size, which relies on the nine cells being equally large.
        pic->setPosition((embtn[0]->width() - pic->width()) / 2, (embtn[0]->height() - pic->height()) / 2);
        embtn[static_cast<std::size_t>(cell - 1)]->contents()->addChild(pic);
    }
}

}  // namespace game::view::arena
