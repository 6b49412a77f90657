#include "client/game/view/viewBase/ArenaRoleDialogBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {

ArenaRoleDialogBase::ArenaRoleDialogBase() {
    addChild(LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    auto field = [this](engine::Ptr<engine::TextField>& f, const char* name, float x, float y, float w,
                        std::uint32_t color, bool centred = false) {
        f = LayoutKit::text(x, y, w, 32, 22, color, centred);
        addChild(f);
        registerField(name, f);
    };
    field(zltitle, "zltitle", 0, 18, WIDTH, 0xffcc33, true);
    hero = std::make_shared<arena::ArenaCreateNameRender>();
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
    // The grid at the pictures' own size (cells of 100), scaled so that its three rows stay inside the frame.
    auto grid = std::make_shared<engine::Sprite>();
    grid->setName("grid");
    grid->setPosition(180, 256);
    grid->setScale(0.8f);
    addChild(grid);
    for (int c = 0; c < 9; ++c) {
        const int column = 2 - c / 3, row = c % 3;
        auto b = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
        b->setPosition(1 + 130.f * column, 4 + 104.f * row);
        grid->addChild(b);
        registerField("embtn_" + std::to_string(c + 1), b);
        embtn[static_cast<std::size_t>(c)] = b;
    }
    // Each cell's frame over its button, then its row label along the frame's foot.
    for (int c = 0; c < 9; ++c) {
        const auto& b = embtn[static_cast<std::size_t>(c)];
        auto frame = LayoutKit::image("ui_touxiangkuang_01", b->x() - 1, b->y() - 1);
        frame->setTouchable(false);
        grid->addChild(frame);
        registerField("emb_" + std::to_string(c + 1), frame);
        emb[static_cast<std::size_t>(c)] = frame;
    }
    for (int k = 1; k <= 9; ++k) {
        // single_1..3 on the left-hand column (front), 4..6 the middle, 7..9 the right-hand (back).
        const int column = (k - 1) / 3, row = (k - 1) % 3;
        auto label = LayoutKit::image(labels[column], 18 + 130.f * column, 4 + 104.f * row + 74);
        label->setTouchable(false);
        grid->addChild(label);
        registerField("single_" + std::to_string(k), label);
        single[static_cast<std::size_t>(k - 1)] = label;
    }
}

}  // namespace game::view::viewBase
