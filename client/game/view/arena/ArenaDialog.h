#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "client/com/singleton/AccountState.h"
#include "client/game/view/viewBase/ArenaDialogBase.h"

namespace game::view::arena {

// The arena: four tabs (ranking, reports, honour exchange, rules) under a head with the honour.
// Opened with 1..3 it starts on that tab, otherwise on the ranking.
class ArenaDialog : public viewBase::ArenaDialogBase {
public:
    // The honour at the last arena refresh; the win dialog reads it after an arena battle.
    inline static std::int32_t _hornor = 0;
    inline static const com::singleton::AccountState _hornor_account{"ArenaDialog._hornor", _hornor};

    ArenaDialog();
    ~ArenaDialog() override;

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void show() override;
    void dispose() override;
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;

private:
    void drawHead();
    void onRanks(const std::vector<std::any>& args);
    void onHonor(const std::vector<std::any>& args);
};

}  // namespace game::view::arena
