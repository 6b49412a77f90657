#pragma once
#include <memory>

#include "client/com/components/ZRSprite.h"
#include "engine/display/Button.h"

namespace game::view::chat::base {

// The chat button's layout: the button "icon_liaotian_tubiao" at the origin.
class ZRUIMiniChat : public com::components::ZRSprite {
public:
    ZRUIMiniChat();

    // The chat button built last (the town's icon bar hides and shows it).
    inline static std::weak_ptr<engine::Button> btn_maxButton;

protected:
    engine::Ptr<engine::Button> button_;
};

}  // namespace game::view::chat::base
