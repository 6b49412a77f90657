#pragma once
#include "client/game/view/viewBase/MagicOrbDiaBase.h"

namespace game::view::magicShop {

// The magic-orb dialog: tab 0 draws orbs, tab 1 swallows them into one; each tab opens with its unlock.
class MagicOrbDia : public viewBase::MagicOrbDiaBase {
public:
    static constexpr int FOUSE = 0;
    static constexpr int TUSHI = 1;

    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;
    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    int curPage() const { return curPage_; }
    // Registers the orb, lucky-star and shop dialogs by name.
    static void install();

private:
    void onSelectTab(engine::Event& event);
    int curPage_ = 0;
    bool refusing_ = false;
};

}  // namespace game::view::magicShop
