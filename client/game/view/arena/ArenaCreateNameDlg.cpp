/*
 * Lets the player choose a portrait and a name, then sends both as an arena registration. show
 * fills the portrait list and selects its first row; onSelect copies the chosen portrait number
 * into picture, which onOk sends with the name. A prompt stands in for the name until typing
 * starts, either by touching it or by drawing a random name, and while it is visible focusStep
 * does nothing.
 */
#include "client/game/view/arena/ArenaCreateNameDlg.h"

#include <random>

#include "client/com/components/Scale9Button.h"
#include "client/com/langue/PlayerName.h"
#include "client/com/utils/StringUtil.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/GamePhotoData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/view/arena/ArenaCreateNameRender.h"
#include "client/game/view/arena/ArenaNameRules.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/TextInput.h"

namespace game::view::arena {

using viewBase::LayoutKit;

void ArenaCreateNameDlg::init() {
    enableTween = true;
    // This is a copy of the list's layout, so the changes take effect only through setLayout
    // below.
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledColumns;
    layout.horizontalGap = 20;
    layout.verticalGap = 8;
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paging = engine::Paging::Horizontal;
    list_hero->setLayout(layout);
    list_hero->setPaging(engine::Paging::Horizontal);
    list_hero->setItemSize(ArenaCreateNameRender::SIZE, ArenaCreateNameRender::SIZE);
    list_hero->setItemRendererFactory([] { return std::make_shared<ArenaCreateNameRender>(); });
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    // The preview starts with the player's present picture, until a selection replaces it.
    curr_hero->setPicture(managers::GameMgr::instance()->picture);
    txt_inputBtn->setText(getLangue("text_ipunt_name"));
    txt_inputBtn->setTouchable(true);
    title->setText(getLangue("arena_create_name"));
    btnRandom_Scale9Button->setText(getLangue("text_random_name"));
    okBtn_Scale9Button->setText(getLangue("signRewardResignMsgOKText"));
    clickBackroundClose(0.1f);
}

void ArenaCreateNameDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(list_hero, "change", delegate(&ArenaCreateNameDlg::onSelect));
    addViewListener(txt_input, engine::TextInput::FOCUS_IN, delegate(&ArenaCreateNameDlg::onFocusIn));
    addViewListener(txt_inputBtn, engine::TouchEvent::TOUCH, delegate(&ArenaCreateNameDlg::onPrompt));
    addViewListener(btnRandom_Scale9Button, engine::Event::TRIGGERED,
                    delegate(&ArenaCreateNameDlg::onRandom));
    addViewListener(okBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&ArenaCreateNameDlg::onOk));
}

void ArenaCreateNameDlg::show() {
    setToCenter();
    // The picture table in a stable order: by id.
    std::vector<std::shared_ptr<data::GamePhotoData>> rows;
    auto keys = data::GamePhotoData::hashMapPhoto.keys();
    std::sort(keys.begin(), keys.end());
    for (auto k : keys)
        if (auto row = data::GamePhotoData::hashMapPhoto.getValue(k)) rows.push_back(row);
    // The elements are shared pointers to GamePhotoData, the exact type that onSelect and the cell
    // cast to. With another element type both casts would yield null and the portraits would not
    // change.
    list_hero->setDataProvider(engine::ListCollection::of(rows));
    // An empty table has no first row, and picture then keeps its value.
    if (!rows.empty()) list_hero->setSelectedIndex(0);
    txt_input->setFocus();
}

void ArenaCreateNameDlg::onSelect(engine::Event&) {
    const int i = list_hero->selectedIndex();
    // Without a selection the index is negative and must not reach at().
    if (i < 0 || !list_hero->dataProvider()) return;
    if (const auto* row =
            std::any_cast<std::shared_ptr<data::GamePhotoData>>(&list_hero->dataProvider()->at(i)))
        if (*row) curr_hero->setPhotoId((*row)->id);
    // Read back from the preview cell, not from the row: setPhotoId turns the id into a picture
    // number and keeps the old one for an unknown id, so the number sent is the one on show.
    picture = curr_hero->picture();
    focusStep();
}

void ArenaCreateNameDlg::focusStep() {
    // While the prompt is up there is no typed name to work on. Afterwards the whole text is
    // selected, so the next key replaces it.
    if (txt_inputBtn->visible()) return;
    txt_input->selectAll();
    txt_input->setFocus();
}

void ArenaCreateNameDlg::onFocusIn(engine::Event&) {
    focusStep();
}

// Shared by the prompt and the random button. Hiding the prompt is what lets focusStep act from
// then on.
void ArenaCreateNameDlg::startTyping() {
    txt_input->setText("");
    txt_input->setMaxChars(10);
    txt_inputBtn->setVisible(false);
}

void ArenaCreateNameDlg::onPrompt(engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (!t) return;
    // The press hides the prompt, so visibility can't identify the matching release;
    // promptPressed_ carries that over to the second branch.
    if (txt_inputBtn->visible() && t->getTouch(txt_inputBtn.get(), engine::TouchPhase::Began)) {
        startTyping();
        promptPressed_ = true;
    } else if (promptPressed_ && t->getTouch(txt_inputBtn.get(), engine::TouchPhase::Ended)) {
        // Focused once the touch is over: a touch that began outside the field takes the focus away.
        promptPressed_ = false;
        txt_input->setFocus();
    }
}

void ArenaCreateNameDlg::onRandom(engine::Event&) {
    // Static, so it is seeded once, at the first draw, and carries on its sequence for later ones.
    static std::mt19937 random{std::random_device{}()};
    auto names = com::langue::PlayerName::instance();
    // 1 draws a boy's name and 2 a girl's, with equal chance.
    const bool boy = std::uniform_int_distribution<int>(1, 2)(random) == 1;
    // Must come before the name is set, because it empties the field.
    startTyping();
    txt_input->setText(boy ? names->getBoyName() : names->getGirlName());
}

void ArenaCreateNameDlg::onOk(engine::Event&) {
    // The trimmed name is both checked and sent: " Ann " is judged and registered as "Ann".
    const std::string name = com::utils::StringUtil::trim(txt_input->text());
    // An empty result means the name is accepted; otherwise it is the tip to show, and nothing is
    // sent.
    if (auto refusal = ArenaNameRules::check(name); !refusal.empty()) {
        addTips(refusal);
        return;
    }
    net::message::RoleInfomationMessage::sendArenaRegister(name, picture);
}

}  // namespace game::view::arena
