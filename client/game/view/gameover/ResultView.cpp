#include "client/game/view/gameover/ResultView.h"

#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/display/Event.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

namespace {
constexpr float kCaptionInset = 16;
}  // namespace

void ResultView::init() {
    // The frame is a left half: the same half mirrored makes the right one.
    addChild(WidgetLayout::scale9("ui_gongyong_xinxidikuang1", 0, 0, 360, 480));
    auto right = WidgetLayout::scale9("ui_gongyong_xinxidikuang1", 720, 0, 360, 480);
    right->setScaleX(-1);
    addChild(right);
    titleTxt =
        WidgetLayout::text(0, 20, 720, 60, 44, 0xFFE080, engine::HAlign::Center, getLangue(titleKey()));
    addChild(titleTxt);
    replay_Scale9Button = WidgetLayout::button9("ui_lv03_01_anniu", 150, 392, 190, 64, 28);
    return_Scale9Button = WidgetLayout::button9("ui_lan03_01_anniu", 380, 392, 190, 64, 28);
    // The captions keep clear of the buttons' rounded ends.
    for (const auto& b : {replay_Scale9Button, return_Scale9Button})
        b->setTextBounds({kCaptionInset, 0, b->width() - 2 * kCaptionInset, b->height()});
    replay_Scale9Button->setText(getLangue("Battles_back"));
    addChild(replay_Scale9Button);
    addChild(return_Scale9Button);
    registerField("replay_Scale9Button", replay_Scale9Button);
    registerField("return_Scale9Button", return_Scale9Button);
    replay_Scale9Button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onReplay(); });
    return_Scale9Button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onReturn(); });
    replay_Scale9Button->setName("replay_Scale9Button");
    return_Scale9Button->setName("return_Scale9Button");
    showButtons(false);
}

void ResultView::show() {
    const auto parts = com::langue::Langue::getLans("Return_to_town");
    const auto type = static_cast<std::size_t>(std::max(0, game::managers::GameMgr::instance()->game_type));
    return_Scale9Button->setText(type < parts.size() ? parts[type] : std::string());
    setToCenter(0, 0);
}

int ResultView::stageId() const {
    if (const auto* i = std::any_cast<std::int32_t>(&_parameter)) return *i;
    return 0;
}

void ResultView::showButtons(bool visible) {
    replay_Scale9Button->setVisible(visible);
    return_Scale9Button->setVisible(visible);
    placeButtons();
}

void ResultView::placeButtons() {
    const bool both = replay_Scale9Button->visible() && return_Scale9Button->visible();
    const float middle = (titleTxt->width() - replay_Scale9Button->width()) / 2;
    replay_Scale9Button->setX(both ? 150 : middle);
    return_Scale9Button->setX(both ? 380 : middle);
}

void ResultView::onReplay() {
    auto ok = _okFunction;
    close();
    if (ok) ok(std::vector<std::any>{3, std::string("agin"), std::string("agin")});
}

void ResultView::returnBack() {
    if (game::net::message::GameMessage::gotoTollgateBack()) return;
    const auto type = game::managers::GameMgr::instance()->game_type;
    if (type == 2) {
        if (game::net::message::GameMessage::hooks.gotoCity)
            game::net::message::GameMessage::hooks.gotoCity();
        else if (game::net::message::RoleInfomationMessage::hooks.gotoCity)
            game::net::message::RoleInfomationMessage::hooks.gotoCity();
        // The result closes with the rest, or closing the arena would bring it back over the town.
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::dialog::DialogMgr::instance()->openByName("ArenaDialog");
        return;
    }
    game::net::message::GameMessage::backToMap(type == 1);
}

void ResultView::onReturn() {
    // The route may close every dialog and change the scene; this one still closes after it, else it
    // would show again over the town when the dialog opened on top of it goes.
    auto keep = shared_from_this();
    returnBack();
    if (!isDisposed()) close();
}

}  // namespace game::view::gameover
