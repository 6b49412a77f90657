#pragma once
#include <functional>

#include "client/game/view/magicShop/render/MagicRender.h"

namespace game::view::magicShop::render {

// An orb cell of the swallow tab. A tap reports a choice to the list with "selectedDefault" (bubbling):
// type 1 asks to make the cell's orb the target (no target yet, or the fodder choice is not running),
// type 2 reports a fodder toggle (the check mark already flipped); a tap on the target during the
// choice does nothing.
class SwallowRender : public MagicRender {
public:
    static constexpr const char* SELECTED_DEFAULT = "selectedDefault";
    struct Choice {
        int type = 0;
        SwallowRender* data = nullptr;
    };

    SwallowRender();
    // The record's `selected` and the check mark together.
    void selectedItem(bool on) { setSelected(on); }
    // Whether the list is scrolling: taps then choose nothing.
    std::function<bool()> scrolling;

private:
    void onSwallowTap();
};

}  // namespace game::view::magicShop::render
