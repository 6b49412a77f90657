#pragma once
#include <string>

#include "client/com/components/TabButton.h"

namespace game::view::viewBase {

// The tall channel tab of the chat, feedback and ranking dialogs ("ui_TAB02_anniu", selected
// "ui_TAB01_anniu"), its caption centred.
class TabLayout {
public:
    TabLayout() = delete;
    static engine::Ptr<com::components::TabButton> tab(const std::string& name, float x, float y,
                                                       float fontSize, float w = 124, float h = 64);
};

}  // namespace game::view::viewBase
