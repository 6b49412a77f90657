/*
 * Shows an item's information panel with at most one side view, either the recipe that makes it or
 * the places it drops. The item arrives as the open parameter, and build creates the side view
 * from it before the base dialog opens. The item's isPack flag switches between bag mode, with
 * selling, and a look-only popup. Stage jumps arrive as CHANGE_BATTLE events and go through
 * enterStage, which takes the open dialogs along.
 */
#include "client/game/view/widget/EquipInfoDlg.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/data/ForgeData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/WidgetData.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/gameover/LostView.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

EquipInfoDlg::EquipInfoDlg() : Dialog(true) {
    view_goodsInfo = com::view::Clickable::create<GoodsGuideInfoView>();
    addChild(view_goodsInfo);
    registerField("view_goodsInfo", view_goodsInfo);
}

void EquipInfoDlg::init() {
    setName("EquipInfoDlg");
    enableTween = true;
    // A tap on the dark background closes it.
    clickBackroundClose(0.1f);
}

// Works on a clone, so clearing the flag and the price does not touch the table row. Either value
// alone already stops a sale in onChangeForgeViewHandler.
std::shared_ptr<game::data::Goods> EquipInfoDlg::lookOnly(const game::data::Goods& row) {
    auto copy = row.cloneAs<game::data::Goods>();
    copy->isPack = false;
    copy->Price = 0;
    return copy;
}

void EquipInfoDlg::lookAt(const std::shared_ptr<game::data::Goods>& row) {
    if (!row) return;
    com::dialog::DialogMgr::instance()->open<EquipInfoDlg>(lookOnly(*row));
}

// Can run again for another item: the former side views are removed, disposed and reset first, so
// that two never overlap at x 418. With no item it stops after that cleanup.
void EquipInfoDlg::build() {
    if (view_drop) {
        removeChild(view_drop);
        view_drop->dispose();
        view_drop.reset();
    }
    if (view_forge) {
        removeChild(view_forge);
        view_forge->dispose();
        view_forge.reset();
    }
    if (!goods_) return;
    // The recipe view takes precedence: a bag item that a recipe makes shows it even when it also
    // has drop places. A look-only item never shows a recipe.
    if (goods_->isPack && game::data::ForgeData::hash.getValue(goods_->type)) {
        view_forge = com::view::Clickable::create<GoodsGuideForgeView>();
        view_forge->setData(goods_);
        // Forging from the bag, the smithy closed, still tells how it went.
        view_forge->setAnswersForge(true);
        view_forge->setPosition(418, 0);
        addChild(view_forge);
        registerField("view_forge", view_forge);
    } else if (!goods_->drop_location.empty()) {
        view_drop = com::view::Clickable::create<GoodsDropList>();
        view_drop->setData(goods_);
        view_drop->setPosition(418, 0);
        addChild(view_drop);
        registerField("view_drop", view_drop);
    }
    // Both buttons belong to bag mode and are hidden for a look-only copy.
    view_goodsInfo->btnok_Scale9Button->setVisible(goods_->isPack);
    view_goodsInfo->btnSwallow_Scale9Button->setVisible(goods_->isPack);
    view_goodsInfo->setData(goods_);
}

void EquipInfoDlg::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                        const Callback& okFunction, const Callback& cancelFunction) {
    // The parameter must hold exactly a shared_ptr to Goods. A pointer to a derived type such as
    // WidgetData does not match the cast, and goods_ then stays as it was.
    if (const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&parameter)) goods_ = *g;
    build();
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void EquipInfoDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(view_goodsInfo->btnok_Scale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { onChangeForgeViewHandler(); }));
    addContextListener(com::view::EventType::CHANGE_BATTLE, Listener::of([this](engine::Event& e) {
                           // The payload must be an int32; an event carrying another type is
                           // ignored.
                           if (const auto* id = std::any_cast<std::int32_t>(&e.data())) onChangeBattle(*id);
                       }));
}

// The checks run from general to specific: the type must be a known widget type, the price must
// not be 0, and an owned record must be found. Each failure shows a tip and sends nothing.
void EquipInfoDlg::onChangeForgeViewHandler() {
    if (!goods_ || !goods_->isPack) return;
    if (!game::data::WidgetData::getWidgetByType(goods_->type)) {
        addTips("notGet_goods");
        return;
    }
    if (goods_->Price == 0) {
        addTips("cantSell");
        return;
    }
    // The record in the owned table is preferred; the popup's own item serves only if it is itself
    // a WidgetData.
    auto owned = game::data::WidgetData::hash.getValue(goods_->id);
    if (!owned) owned = std::dynamic_pointer_cast<game::data::WidgetData>(goods_);
    if (!owned) {
        addTips("notGet_goods");
        return;
    }
    net::message::EquipMessage::sendSellGoods(owned);
}

void EquipInfoDlg::onChangeBattle(std::int32_t stage) {
    enterStage(stage);
}

void EquipInfoDlg::enterStage(std::int32_t stage) {
    using net::message::GameMessage;
    auto scenes = com::scene::SceneMgr::instance();
    auto back = scenes->sceneClass();
    // A finished battle is no place to return to, so the town replaces it as the return scene;
    // other scenes are kept.
    if (back == com::scene::SceneMgr::SceneClass::of<game::scene::BattleScene>())
        back = com::scene::SceneMgr::SceneClass::of<city::CityFace>();
    auto dialogs = com::dialog::DialogMgr::instance();
    // The defeat view is deleted before the open dialogs are read, so the list handed on is taken
    // after its removal.
    dialogs->deleteDlg<gameover::LostView>();
    GameMessage::gotoTollgateData(stage, back, dialogs->currDialogs(), dialogs->currDialogParams());
}

void EquipInfoDlg::close() {
    // In the town, the dialogs remembered for a return are dropped before the popup closes; in
    // other scenes they are kept.
    if (com::scene::SceneMgr::instance()->isScene<city::CityFace>())
        net::message::GameMessage::removeBackAllDialog();
    Dialog::close();
}

void EquipInfoDlg::dispose() {
    if (view_drop) view_drop->dispose();
    if (view_forge) view_forge->dispose();
    view_goodsInfo->dispose();
    Dialog::dispose();
}

}  // namespace game::view::widget
