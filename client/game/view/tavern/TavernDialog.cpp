/*
 * Runs the tavern window with its three tabs and decides whether a chosen tab may stay open. The
 * opening parameter picks the first tab, and the base dialog builds the panels from the lists of
 * buttons and references given here. A tab selection comes back as a SELECTTAB event, which
 * onSelectTab puts to the unlock gate; the gate either accepts it or names another tab to select.
 * When the selection stands, the close button and the tabs are lifted above the panel.
 */
#include "client/game/view/tavern/TavernDialog.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/photo/GamePhotoDlg.h"
#include "client/game/view/picture/PictureInfoView.h"
#include "client/game/view/picture/PictureView.h"
#include "client/game/view/tavern/DestinyView.h"
#include "client/game/view/tavern/EngageView.h"
#include "client/game/view/tavern/ExtractView.h"
#include "client/game/view/tavern/TavernData.h"

namespace game::view::tavern {

using dispark::DisparkControl;

void TavernDialog::install() {
    com::dialog::DialogMgr::registerDialog<TavernDialog>("TavernDialog");
    com::dialog::DialogMgr::registerDialog<picture::PictureView>("PictureView");
    com::dialog::DialogMgr::registerDialog<picture::PictureInfoView>("PictureInfoView");
    com::dialog::DialogMgr::registerDialog<photo::GamePhotoDlg>("GamePhotoDlg");
    // Installed together with the dialogs, so the reset hook is in place before the tavern can be
    // opened by name.
    TavernData::installReset();
}

int TavernDialog::firstTab(const std::any& parameter) {
    // An int of 2 is passed on as tab 2; an empty parameter, one of another type, or 0 gives tab
    // 0.
    if (const int* i = std::any_cast<int>(&parameter); i && *i != 0) return *i;
    return 0;
}

void TavernDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                        const Callback& okFunction, const Callback& cancelFunction) {
    // Set before the base opens the dialog, so the wanted tab is already known while opening runs.
    defaultSelect = firstTab(parameter);
    TavernDialogBase::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void TavernDialog::init() {
    _closeButton = btn_close;
    DisparkControl::dicDisplay["tavern_table_0"] = tab_1;
    DisparkControl::dicDisplay["tavern_table_1"] = tab_2;
    DisparkControl::dicDisplay["tavern_table_2"] = tab_3;
    for (auto id : UNLOCK_IDS) DisparkControl::instance()->addDisparkHandler(id);
}

void TavernDialog::addListenerHandler() {
    TavernDialogBase::addListenerHandler();
    addContextListener(com::view::EventType::SELECTTAB, delegate(&TavernDialog::onSelectTab));
}

std::vector<engine::Ptr<engine::DisplayObject>> TavernDialog::listTabButton() {
    const auto labels = com::langue::Langue::getLans("tavernLables");
    engine::Ptr<com::components::TabButton> tabs[] = {tab_1, tab_2, tab_3};
    // A tab without a label in the language entry gets an empty text.
    for (std::size_t i = 0; i < 3; ++i) tabs[i]->setText(i < labels.size() ? labels[i] : "");
    return {tab_1, tab_2, tab_3};
}

std::vector<com::dialog::TabDialog::TabReference> TavernDialog::listTabReference() {
    // The order must match listTabButton and the fixed indices in extractView, engageView and
    // destinyView; swapping two entries here would make those casts return null.
    return {TabReference::of<ExtractView>(), TabReference::of<EngageView>(), TabReference::of<DestinyView>()};
}

void TavernDialog::onSelectTab(engine::Event& event) {
    const int* index = event.dataAs<int>();
    if (!index) return;
    // Selecting a tab can run other handlers, so this reference keeps the dialog alive until the
    // method returns.
    auto hold = shared_from_this();
    // The gate chooses the kind of check: with a tip it goes through isOpenHandler, without one it
    // only reads the open flag from decide.
    const auto verdict = gate_.onSelect(*index, [](std::uint32_t id, bool withTip) {
        return withTip ? DisparkControl::instance()->isOpenHandler(id) : DisparkControl::decide(id).open;
    });
    using Outcome = component::UnlockTabGate::Outcome;
    switch (verdict.outcome) {
        case Outcome::Accepted:
            // Once the tab has been accepted, its unlock id no longer needs the handler that init
            // added.
            DisparkControl::instance()->removeDisparkHandler(gate_.idOf(*index));
            break;
        case Outcome::Back:
        case Outcome::NoTab:
            // Checked again by the selection's own announcement.
            select(verdict.select);
            // Leaves at once, because the selection just made has its own verdict and this one is
            // out of date.
            return;
        case Outcome::Outside:
            break;
    }
    raiseControls();
}

void TavernDialog::raiseControls() {
    // Adding a child again moves it to the top. The parent check leaves alone a control that is
    // missing or sits in another container.
    for (const engine::Ptr<engine::DisplayObject>& c :
         {std::static_pointer_cast<engine::DisplayObject>(btn_close),
          std::static_pointer_cast<engine::DisplayObject>(tab_1),
          std::static_pointer_cast<engine::DisplayObject>(tab_2),
          std::static_pointer_cast<engine::DisplayObject>(tab_3)})
        if (c && c->parent() == this) addChild(c);
}

engine::Ptr<ExtractView> TavernDialog::extractView() const {
    // Null while the panel does not exist or is of another type, so callers must check; the two
    // getters below behave the same.
    return std::dynamic_pointer_cast<ExtractView>(getPanel(0));
}
engine::Ptr<EngageView> TavernDialog::engageView() const {
    return std::dynamic_pointer_cast<EngageView>(getPanel(1));
}
engine::Ptr<DestinyView> TavernDialog::destinyView() const {
    return std::dynamic_pointer_cast<DestinyView>(getPanel(2));
}

void TavernDialog::dispose() {
    if (isDisposed()) return;
    // The panels go first, while the base still holds them; passing true disposes them as they are
    // removed.
    for (auto& [index, panel] : panels)
        if (panel) panel->removeFromParent(true);
    TavernDialogBase::dispose();
}

}  // namespace game::view::tavern
