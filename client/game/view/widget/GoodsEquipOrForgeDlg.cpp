/*
 * Leads the player through the titles for one hero: show() takes the hero from the opening
 * parameter and lists the recipes, and pick() brings up the item panel beside the list. The item
 * panel and the recipe panel share one place: onButton() swaps the recipe in for "forge", and
 * showItem() swaps the item back. sliding_ blocks picks from the start of the first slide until
 * showItem() runs at its end.
 */
#include "client/game/view/widget/GoodsEquipOrForgeDlg.h"

#include <algorithm>

#include "client/com/view/EventType.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/widget/EquipInfoDlg.h"

namespace game::view::widget {

namespace {
constexpr int kTitleRecipes = 4;
constexpr int kTitleSeat = 5;
}  // namespace

GoodsEquipOrForgeDlg::GoodsEquipOrForgeDlg() : Dialog(true) {
    list = com::view::Clickable::create<GoodsGuideList>();
    view_goodsInfo = com::view::Clickable::create<GoodsGuideInfoView>();
    view_goodsInfo->grid->bg->setVisible(false);
    view_goodsInfo->setVisible(false);
    view_forge = com::view::Clickable::create<GoodsGuideForgeView>();
    view_forge->setVisible(false);
    // Its rows wait for "45", which the smithy's controller fires only while the smithy shows.
    view_forge->setAnswersForge(true);
    // Both panels are added before the list, so they are drawn under it and the item panel can
    // slide out from behind.
    addChild(view_goodsInfo);
    addChild(view_forge);
    addChild(list);
    registerField("list", list);
    registerField("view_goodsInfo", view_goodsInfo);
    registerField("view_forge", view_forge);
}

void GoodsEquipOrForgeDlg::init() {
    setName("GoodsEquipOrForgeDlg");
    clickBackroundClose(0.1f);
}

std::vector<std::shared_ptr<game::data::Goods>> GoodsEquipOrForgeDlg::rowsFor(
    const game::data::HeroData& hero) {
    auto recipes = game::data::ForgeData::getGoodsListBySort(kTitleRecipes);
    auto usable = [&hero](const game::data::ForgeData& r) {
        return game::data::WidgetData::getWidgetNoEquipByType(r.type, hero.id) != nullptr;
    };
    // Usable recipes lead and ids order each group: usable 7 and 3 with unusable 5 and 1 give 3,
    // 7, 1, 5. The lookup is repeated for each comparison, so what it reads must not change during
    // the sort.
    std::sort(recipes.begin(), recipes.end(), [&usable](const auto& a, const auto& b) {
        const bool ua = usable(*a), ub = usable(*b);
        return ua != ub ? ua : a->id < b->id;
    });
    // The rows are the ForgeData objects themselves seen as Goods; unlike
    // GetBestEquipDlg::rowsFor(), nothing is cloned here, so changing a row changes the recipe.
    return {recipes.begin(), recipes.end()};
}

void GoodsEquipOrForgeDlg::show() {
    // A parameter of another type, or a null hero, gives a null curr_hero and an empty list.
    const auto* hero = std::any_cast<std::shared_ptr<game::data::HeroData>>(&_parameter);
    curr_hero = hero ? *hero : nullptr;
    // If a slide was cut short before showItem() ran, the flag would still be set and block
    // further picks.
    sliding_ = false;
    view_goodsInfo->setVisible(false);
    view_forge->setVisible(false);
    list->list = curr_hero ? rowsFor(*curr_hero) : std::vector<std::shared_ptr<game::data::Goods>>{};
    list->index = 0;
    list->setToCenter();
    // Has to follow setToCenter(), which places the list: the panels wait at the list's position,
    // where the first slide starts.
    view_goodsInfo->setPosition(list->x(), list->y());
    view_forge->setPosition(list->x(), list->y());
    list->easingIn();
}

void GoodsEquipOrForgeDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(view_goodsInfo->btnok_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { onButton(); }));
    using com::view::EventType;
    addContextListener(EventType::SELECTED_TITLE_GOODS_GUIDE, Listener::of([this](engine::Event& e) {
                           if (const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&e.data()))
                               pick(*g);
                       }));
    addContextListener(EventType::NOTIFY_HERO_EQUIP,
                       Listener::of([this](engine::Event&) { view_goodsInfo->updateBtnStatus(); }));
    // The list and the recipe panel are redrawn in place, so the player's selection stays.
    addContextListener(EventType::NOTIFY_FORGE_EQUIP, Listener::of([this](engine::Event&) {
                           list->redraw();
                           view_forge->redraw();
                       }));
    addContextListener(EventType::CHANGE_BATTLE, Listener::of([](engine::Event& e) {
                           if (const auto* id = std::any_cast<std::int32_t>(&e.data()))
                               EquipInfoDlg::enterStage(*id);
                       }));
}

void GoodsEquipOrForgeDlg::pick(const std::shared_ptr<game::data::Goods>& row) {
    if (sliding_ || !row || !list->isSelected(row)) return;
    // Once either panel is showing, the list already stands aside and only the content changes.
    if (view_goodsInfo->visible() || view_forge->visible()) {
        showItem(row);
        return;
    }
    sliding_ = true;
    view_goodsInfo->setVisible(true);
    using G = GoodsGuideList;
    const float listX = G::centredX(true), sideX = listX + G::kWidth + G::kGap;
    tween(list, G::kSlideSeconds, G::slideTo(listX));
    // The item panel is filled when the slide ends, with the row captured here; later picks are
    // refused until then.
    tween(view_goodsInfo, G::kSlideSeconds, G::slideTo(sideX, [this, row] { showItem(row); }));
    // The recipe panel is still hidden, so it can jump straight to the shared place.
    view_forge->setX(sideX);
}

void GoodsEquipOrForgeDlg::showItem(const std::shared_ptr<game::data::Goods>& row) {
    // Picking another row while a recipe is open leads back to the item panel.
    view_forge->setVisible(false);
    view_goodsInfo->setVisible(true);
    view_goodsInfo->curr_data = curr_hero;
    view_goodsInfo->setData(row);
    sliding_ = false;
}

void GoodsEquipOrForgeDlg::onButton() {
    const auto& item = view_goodsInfo->data();
    if (!item || !curr_hero) return;
    const auto& key = view_goodsInfo->btnKey();
    using net::message::EquipMessage;
    // This branch only swaps panels; the forge request itself is sent by the recipe panel's own
    // button.
    if (key == "forge") {
        view_forge->setPosition(view_goodsInfo->x(), view_goodsInfo->y());
        view_forge->setData(item);
        view_forge->setVisible(true);
        view_goodsInfo->setVisible(false);
    } else if (key == "EQUIP" || key == "replace") {
        // With no free widget of this type, nothing is sent.
        if (auto free = game::data::WidgetData::getCanEquipWidgetByType(item->type))
            EquipMessage::sendReplaceEquip(kTitleSeat, curr_hero, free->id);
    } else if (key == "noreplceNull") {
        // Widget id 0 empties the seat.
        EquipMessage::sendReplaceEquip(kTitleSeat, curr_hero, 0);
    }
}

void GoodsEquipOrForgeDlg::close() {
    net::message::GameMessage::removeBackAllDialog();
    Dialog::close();
}

void GoodsEquipOrForgeDlg::dispose() {
    if (isDisposed()) return;
    // curr_hero is static and would outlive the dialog, keeping the hero alive and the cells
    // coloured for it.
    curr_hero.reset();
    list->dispose();
    view_goodsInfo->dispose();
    view_forge->dispose();
    Dialog::dispose();
}

}  // namespace game::view::widget
