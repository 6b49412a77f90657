/*
 * Runs a dialog of two tabs whose panels open only when their unlock id is open. open reads the
 * wanted tab and item from its parameter and stores them in defaultSelect and pending_ before the
 * base class takes over. select then checks the lock, switches the panel and hands the waiting
 * item to it. curPage_ holds the last tab that really opened, which is where a refused tap falls
 * back to.
 */
#include "client/game/view/blacksmith/BlacksmithDialog.h"

#include <map>
#include <string>

#include "client/com/langue/Langue.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/blacksmith/InsetView.h"
#include "client/game/view/blacksmith/StrengthenView.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::blacksmith {

using dispark::DisparkControl;
using L = viewBase::WidgetLayout;

BlacksmithDialog::BlacksmithDialog() = default;

void BlacksmithDialog::init() {
    setName("BlacksmithDialog");
    isCache = false;
    _closeButton = btn_close;
    // Assigning by key replaces the button an earlier dialog registered under the same name.
    DisparkControl::dicDisplay["equintment_table_1"] = tab_1;
    DisparkControl::dicDisplay["equintment_table_2"] = tab_2;
    for (int id : TAB_UNLOCK) DisparkControl::instance()->addDisparkHandler(static_cast<std::uint32_t>(id));
}

std::vector<engine::Ptr<engine::DisplayObject>> BlacksmithDialog::listTabButton() {
    const auto labels = com::langue::Langue::getLans("blacksmith");
    tab_1->setText(!labels.empty() ? labels[0] : "");
    tab_2->setText(labels.size() > 1 ? labels[1] : "");
    return {tab_1, tab_2};
}

std::vector<com::dialog::TabDialog::TabReference> BlacksmithDialog::listTabReference() {
    // The order must match TAB_UNLOCK and the labels; strengthenView also counts on the strengthen
    // panel being number 0.
    return {TabReference::of<StrengthenView>(), TabReference::of<InsetView>()};
}

void BlacksmithDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                            const std::any& parameter, const Callback& okFunction,
                            const Callback& cancelFunction) {
    // A pointer any_cast gives null on another type, so opening with nothing or 0 skips this
    // block. The value under "tab" must be exactly an int, or it is ignored.
    if (const auto* m = std::any_cast<std::map<std::string, std::any>>(&parameter)) {
        if (auto t = m->find("tab"); t != m->end())
            if (const int* tab = std::any_cast<int>(&t->second)) defaultSelect = *tab;
        if (auto d = m->find("data"); d != m->end())
            if (const auto* item = std::any_cast<std::shared_ptr<data::WidgetData>>(&d->second))
                pending_ = *item;
    }
    // Called after the fields above are filled, so that a select made while opening finds them in
    // place.
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void BlacksmithDialog::select(int index) {
    if (index < 0 || index > 1) return;
    const auto id = static_cast<std::uint32_t>(TAB_UNLOCK[index]);
    if (!DisparkControl::instance()->isOpenHandler(id)) {
        // Fall back once; a fall-back tab that is itself closed leaves the one tip shown and stops.
        if (!gating_ && index != curPage_) {
            // Example: curPage_ is 0 and tab 1 is locked. The inner select(0) shows tab 0 again,
            // or, if that is locked too, finds gating_ set and returns without recursing further.
            gating_ = true;
            select(curPage_);
            gating_ = false;
        }
        return;
    }
    TabDialog::select(index);
    curPage_ = index;
    DisparkControl::instance()->removeDisparkHandler(id);
    if (!pending_) return;
    // Taken out of pending_ before use, so the item is delivered once and later tab switches do
    // not choose it again.
    auto item = std::move(pending_);
    pending_.reset();
    if (auto s = std::dynamic_pointer_cast<StrengthenView>(currentPanel()))
        s->setData(item);
    else if (auto g = std::dynamic_pointer_cast<InsetView>(currentPanel()))
        g->setData(item);
}

engine::Ptr<StrengthenView> BlacksmithDialog::strengthenView() const {
    return std::dynamic_pointer_cast<StrengthenView>(getPanel(0));
}

void BlacksmithDialog::setVisible(bool visible) {
    TabDialog::setVisible(visible);
    // Also when it stayed visible under the dialog that closed (the item popup of a stone none owned).
    if (visible && curPage_ == 0)
        if (auto view = strengthenView()) view->refresh();
}

void BlacksmithDialog::dispose() {
    for (auto* t : {&tab_1, &tab_2})
        if (*t) (*t)->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::blacksmith
