#pragma once
#include <memory>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/game/view/widget/GoodsGuideInfoView.h"
#include "client/game/view/widget/GoodsGuideList.h"

namespace game::data {
class ForgeData;
class Goods;
class HeroData;
}  // namespace game::data

namespace game::view::widget {

// The title-seat guide of one hero (opened with its HeroData): the title recipes, and beside the list the
// picked title with a button that forges it, puts it on, replaces the worn one or takes it off.
class GoodsEquipOrForgeDlg : public com::dialog::Dialog {
public:
    // The hero served while a guide is open, else null; the item cells colour themselves by it.
    inline static std::shared_ptr<game::data::HeroData> curr_hero;
    inline static const com::singleton::AccountState curr_hero_account{"GoodsEquipOrForgeDlg.curr_hero",
                                                                       curr_hero};

    GoodsEquipOrForgeDlg();

    engine::Ptr<GoodsGuideList> list;
    engine::Ptr<GoodsGuideInfoView> view_goodsInfo;
    engine::Ptr<GoodsGuideForgeView> view_forge;

    // The title recipes, those the player owns free or on this hero first, then by recipe id.
    static std::vector<std::shared_ptr<game::data::Goods>> rowsFor(const game::data::HeroData& hero);

    void init() override;
    void show() override;
    void close() override;
    void dispose() override;
    // A picked row: the first pick slides the item panel in; picks during the slide are ignored.
    void pick(const std::shared_ptr<game::data::Goods>& row);
    // The item panel's button, by its label.
    void onButton();
    bool isSliding() const { return sliding_; }

protected:
    void addListenerHandler() override;

private:
    void showItem(const std::shared_ptr<game::data::Goods>& row);
    bool sliding_ = false;
};

}  // namespace game::view::widget
