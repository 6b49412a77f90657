#pragma once
#include <any>
#include <array>
#include <vector>

#include "client/game/view/arena/ArenaLineUp.h"
#include "client/game/view/viewBase/ArenaEmbattleDialogBase.h"

namespace game::data {
class HeroData;
}

namespace engine {
class ListCollection;
}

namespace game::view::arena {

// The defence line-up editor: every owned hero in a paged list on the left (a tap seats one by the next
// template), the nine cells on the right (a tap removes the hero); cells and entries report taps and drags
// through "pvp_refrhes_battle". Saved with 33050. Edits stay in the editor's own line-up until the save;
// the roster's battle seats are never touched.
class ArenaEmbattleDialog : public viewBase::ArenaEmbattleDialogBase {
public:
    ArenaEmbattleDialog();
    ~ArenaEmbattleDialog() override;

    ArenaLineUp lineUp;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

private:
    void onRefrhesBattle(const std::vector<std::any>& args);
    void refresh();
    // The list with its ticks, then the cells and the power.
    void showHeros();
    void showBattleHeros();
    void onEnterHandler(engine::Event& e);
    void onColiseumPoses(const std::vector<std::any>& args);
    bool loaded_ = false;
    engine::Ptr<engine::ListCollection> heroItems_;
    std::vector<std::pair<std::int32_t, std::int32_t>> sent_;
};

}  // namespace game::view::arena
