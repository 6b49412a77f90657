#pragma once
#include <any>
#include <array>
#include <vector>

#include "client/game/view/arena/ArenaLineUp.h"
#include "client/game/view/viewBase/ArenaEmbattleDialogBase.h"

namespace game::data {
class HeroData;
}

namespace game::view::arena {

// The defence line-up editor: the owned heroes on the left (a tap seats one by the next template), the
// nine cells on the right (a tap removes the hero), saved with 33050. Edits stay in the editor's own
// line-up until the save; the roster's battle seats are never touched.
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
    // One end of a tap or drag: a list entry (its index) or a cell (its number).
    struct EndRecord {
        ArenaLineUp::End kind = ArenaLineUp::End::None;
        int pos = 0;
    };
    std::shared_ptr<data::HeroData> heroOf(const EndRecord& end) const;
    void wire(const engine::Ptr<engine::Button>& bg, EndRecord end);
    void onSlotTouch(engine::Button& bg, EndRecord end, engine::Event& e);
    void onDragComplete(EndRecord from, engine::Event& e);
    void refresh();
    void onEnter(engine::Event& e);
    void onSaved(const std::vector<std::any>& args);
    bool loaded_ = false;
    bool dragged_ = false;  // the touch that is down has started a drag: its release is no tap
    std::vector<std::pair<std::int32_t, std::int32_t>> sent_;
};

}  // namespace game::view::arena
