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

ArenaRoleDialog::ArenaRoleDialog() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto field = [this](engine::Ptr<engine::TextField>& f, const char* name, float x, float y, float w,
                        std::uint32_t color, bool centred = false) {
        f = LayoutKit::text(x, y, w, 32, 22, color, centred);
        addChild(f);
        registerField(name, f);
    };
    field(zltitle, "zltitle", 0, 18, WIDTH, 0xffcc33, true);
    hero = std::make_shared<ArenaCreateNameRender>();
    hero->setPosition(40, 70);
    addChild(hero);
    registerField("hero", hero);
    addChild(LayoutKit::image("ui_vipzuoshang01_tubiao", 40, 160));
    field(txtVip, "txtVip", 40, 164, 84, 0xffffff, true);
    const char* titles[] = {"txtNameTitle", "txtGhTitle", "txtRankTitle", "txtPowerTitle", "txtNumTitle"};
    const char* values[] = {"txtName", "txtGh", "txtRank", "txtPower", "txtNum"};
    engine::Ptr<engine::TextField>* t[] = {&txtNameTitle, &txtGhTitle, &txtRankTitle, &txtPowerTitle,
                                           &txtNumTitle};
    engine::Ptr<engine::TextField>* v[] = {&txtName, &txtGh, &txtRank, &txtPower, &txtNum};
    for (int i = 0; i < 5; ++i) {
        field(*t[i], titles[i], 150, 66 + 34.f * i, 130, 0xffcc33);
        field(*v[i], values[i], 290, 66 + 34.f * i, 300, 0xffffff);
    }
    addChild(LayoutKit::scale9("ui_zhuangshixianquan02", 20, 248, WIDTH - 40, 4));
    // Cells 1..3 the right-hand column (top to bottom), 4..6 the middle, 7..9 the left; the labels put
    // the front row on the left.
    const char* labels[] = {"ui_weizhiqian_wenzi", "ui_weizhizhong_wenzi", "ui_weizhihou_wenzi"};
    // The grid at the pictures' own size (cells of 100), scaled to fit the card.
    auto grid = std::make_shared<engine::Sprite>();
    grid->setName("grid");
    grid->setPosition(180, 256);
    grid->setScale(0.8f);
    addChild(grid);
    for (int c = 0; c < 9; ++c) {
        const int column = 2 - c / 3, row = c % 3;
        auto b = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
        b->setPosition(1 + 130.f * column, 30 + 104.f * row);
        grid->addChild(b);
        registerField("embtn_" + std::to_string(c + 1), b);
        embtn[static_cast<std::size_t>(c)] = b;
        auto frame = LayoutKit::image("ui_touxiangkuang_01", b->x() - 1, b->y() - 1);
        frame->setTouchable(false);
        grid->addChild(frame);
    }
    for (int column = 0; column < 3; ++column) {
        auto label = LayoutKit::image(labels[column], 18 + 130.f * column, 0);
        label->setTouchable(false);
        grid->addChild(label);
    }
}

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
    txtVip->setText(std::to_string(static_cast<int>(m->vip) - 1));
    hero->setPhotoId(m->pic);
    for (const auto& h : m->heroes) {
        if (!h || h->seat == 0) continue;
        const int cell = cellOfSeat(h->seat);
        auto tpl = data::HeroData::hero.getValue(h->type);
        if (cell == 0 || !tpl) continue;
        auto pic =
            std::make_shared<engine::Image>(LayoutKit::texture(common::Res::getHeroIconTextures(tpl->show)));
        pic->setPosition((embtn[0]->width() - pic->width()) / 2, (embtn[0]->height() - pic->height()) / 2);
        embtn[static_cast<std::size_t>(cell - 1)]->contents()->addChild(pic);
    }
}

}  // namespace game::view::arena
