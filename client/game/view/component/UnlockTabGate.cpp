/*
 * Decides what happens when a tab is picked, remembering the last accepted tab and whether the
 * next call is a return to it. On Back the caller has to pass `select` to onSelect again, because
 * that second call uses up the goingBack_ flag.
 */
#include "client/game/view/component/UnlockTabGate.h"

#include <utility>

namespace game::view::component {

std::uint32_t UnlockTabGate::idOf(int index) const {
    return contains(index) ? ids_[static_cast<std::size_t>(index)] : 0;
}

UnlockTabGate::Verdict UnlockTabGate::onSelect(int index, const IsOpen& isOpen) {
    const bool back = std::exchange(goingBack_, false);
    if (!contains(index)) return {};
    if (isOpen(idOf(index), !back)) {
        curPage = index;
        return {Outcome::Accepted, index};
    }
    // With curPage 0, picking locked tab 2 yields Back to 0; if 0 is refused as well, the answer
    // is NoTab.
    if (back || curPage == index || !contains(curPage)) return {Outcome::NoTab, -1};
    goingBack_ = true;
    return {Outcome::Back, curPage};
}

}  // namespace game::view::component
