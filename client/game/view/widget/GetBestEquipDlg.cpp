/*
 * Builds a short list of equipment for a hero level and an item sort, and slides a side panel out
 * beside it for the row the player picks. show() fills the list from the opening parameter; a
 * selection comes back as a context event to onPicked(), which tries the recipe panel first, then
 * the drop list, then neither. Both panels are kept between picks, and side_ points at the one in
 * use.
 */
#include "client/game/view/widget/GetBestEquipDlg.h"

#include <algorithm>
#include <map>
#include <string>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"

namespace game::view::widget {

namespace {
// Reads a number from the loosely typed parameter map; a missing key or a value of another type
// gives 0.
int intOf(const std::map<std::string, std::any>& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return 0;
    if (const auto* i = std::any_cast<int>(&it->second)) return *i;
    if (const auto* i = std::any_cast<std::int32_t>(&it->second)) return *i;
    return 0;
}
}  // namespace

GetBestEquipDlg::GetBestEquipDlg() : Dialog(true) {
    list = com::view::Clickable::create<GoodsGuideList>();
    addChild(list);
    registerField("list", list);
}

void GetBestEquipDlg::init() {
    setName("GetBestEquipDlg");
    // A tap on the dark background closes it.
    clickBackroundClose(0.1f);
}

// With pieces of limit level 10, 20, 30 and 40 and a hero of level 25, the ascending pass keeps
// 10, 20 and 30 and stops, so the result reads 30, 20, 10. Of two pieces at level 30 only the one
// met first is kept.
std::vector<std::shared_ptr<game::data::Goods>> GetBestEquipDlg::rowsFor(int level, int sort) {
    std::vector<std::shared_ptr<game::data::Goods>> all;
    for (const auto& g : game::data::Goods::goods.values())
        if (g && g->sort == sort && g->tab == 5 && g->isGuide == 2 && g->isPvp == 2) all.push_back(g);
    // The early break below relies on this ascending order.
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a->limitLevel < b->limitLevel; });
    std::vector<std::shared_ptr<game::data::Goods>> kept;
    for (const auto& g : all) {
        // The flag is cleared on a copy, so the entry in Goods::goods keeps its own value.
        auto copy = g->cloneAs<game::data::Goods>();
        copy->isPack = false;
        kept.push_back(copy);
        if (g->limitLevel > level) break;  // the first piece above the level, and no further
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a->limitLevel > b->limitLevel; });
    return kept;
}

void GetBestEquipDlg::show() {
    side_.reset();
    if (view_forge) view_forge->setVisible(false);
    if (view_drop) view_drop->setVisible(false);
    list->list.clear();
    // A parameter of another type makes the cast null, and the list stays empty.
    if (const auto* m = std::any_cast<std::map<std::string, std::any>>(&_parameter))
        for (const auto& g : rowsFor(intOf(*m, "level"), intOf(*m, "type"))) list->list.push_back(g);
    list->index = 0;  // the best piece
    list->setToCenter();
    list->easingIn();
}

void GetBestEquipDlg::onPicked(const std::shared_ptr<game::data::Goods>& item) {
    // The event comes through the context, so a piece that is not the selection of this list is
    // ignored.
    if (!item || !list->isSelected(item)) return;
    for (const auto& panel :
         {engine::Ptr<com::view::Clickable>(view_forge), engine::Ptr<com::view::Clickable>(view_drop)})
        if (panel) {
            removeChild(panel);
            panel->setVisible(false);
        }
    side_.reset();
    // A recipe wins over drop places: an item that has both shows only its recipe.
    if (game::data::ForgeData::hash.getValue(item->type)) {
        if (!view_forge) {
            view_forge = com::view::Clickable::create<GoodsGuideForgeView>();
            registerField("view_forge", view_forge);
        }
        view_forge->setData(item);
        side_ = view_forge;
    } else if (!item->drop_location.empty()) {
        if (!view_drop) {
            view_drop = com::view::Clickable::create<GoodsDropList>();
            registerField("view_drop", view_drop);
        }
        view_drop->setData(item);
        side_ = view_drop;
    }
    using G = GoodsGuideList;
    // side_ must be settled before this line, because the list's resting place depends on whether
    // a panel stands to its right.
    const float listX = G::centredX(side_ != nullptr), sideX = listX + G::kWidth + G::kGap;
    if (side_) {
        // Behind the list, sliding out from under it.
        side_->setVisible(true);
        side_->setPosition(list->x(), list->y());
        addChildAt(side_, getChildIndex(list.get()));
        tween(side_, G::kSlideSeconds, G::slideTo(sideX));
    }
    // Runs without a panel too, which brings the list back after an earlier pick had moved it
    // aside.
    tween(list, G::kSlideSeconds, G::slideTo(listX));
}

void GetBestEquipDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    using com::view::EventType;
    addContextListener(EventType::SELECTED_TITLE_GOODS_GUIDE, Listener::of([this](engine::Event& e) {
                           if (const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&e.data()))
                               onPicked(*g);
                       }));
    addContextListener(EventType::CHANGE_BATTLE, Listener::of([](engine::Event& e) {
                           if (const auto* id = std::any_cast<std::int32_t>(&e.data()))
                               EquipInfoDlg::enterStage(*id);
                       }));
}

void GetBestEquipDlg::close() {
    if (com::scene::SceneMgr::instance()->isScene<city::CityFace>())
        net::message::GameMessage::removeBackAllDialog();
    Dialog::close();
}

void GetBestEquipDlg::dispose() {
    if (isDisposed()) return;
    side_.reset();
    // onPicked() takes the panel not in use off the display list, so both are disposed here by
    // hand; either may be null if it was never needed.
    for (const auto& panel :
         {engine::Ptr<com::view::Clickable>(view_drop), engine::Ptr<com::view::Clickable>(view_forge)})
        if (panel) {
            panel->removeFromParent();
            panel->dispose();
        }
    list->dispose();
    Dialog::dispose();
}

}  // namespace game::view::widget
