#pragma once
#include <memory>

#include "client/com/dialog/Dialog.h"

namespace game::view::comm {

// The reveal of a newly forged hero: a reward reveal with the hero's icon at level 1.
class ObtainHeroAnimation {
public:
    ObtainHeroAnimation() = delete;

    // Opens the reveal over the open dialogs; nothing when the hero table has no row of that type. While
    // another reveal shows, that one stays as it is. Returns the reveal that shows, or null.
    static engine::Ptr<com::dialog::Dialog> add(int heroType);
    // Forgets the reveal add opened; the reveal itself plays on.
    static void remove();
    static engine::Ptr<com::dialog::Dialog> current() { return current_.lock(); }

private:
    inline static std::weak_ptr<com::dialog::Dialog> current_;
};

}  // namespace game::view::comm
