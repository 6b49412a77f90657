#pragma once
#include "client/game/view/component/UnlockTabGate.h"
#include "client/game/view/viewBase/TavernDialogBase.h"

namespace game::view::tavern {

class ExtractView;
class EngageView;
class DestinyView;

// The tavern: hero offers, mercenaries and the hero-soul wheel, each tab behind its unlock.
class TavernDialog : public viewBase::TavernDialogBase {
public:
    static constexpr std::uint32_t UNLOCK_IDS[3] = {3, 4, 21};

    // Registers the tavern's, the atlas's and the avatar picker's dialogs by name and hooks the tavern state
    // to the player-model reset.
    static void install();

    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void init() override;
    void addListenerHandler() override;
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;
    void dispose() override;

    int curPage() const { return gate_.curPage; }
    engine::Ptr<ExtractView> extractView() const;
    engine::Ptr<EngageView> engageView() const;
    engine::Ptr<DestinyView> destinyView() const;

    // The first tab for an open parameter: a non-zero integer, else the offers.
    static int firstTab(const std::any& parameter);

private:
    void onSelectTab(engine::Event& event);
    void raiseControls();

    component::UnlockTabGate gate_{{UNLOCK_IDS[0], UNLOCK_IDS[1], UNLOCK_IDS[2]}};
};

}  // namespace game::view::tavern
