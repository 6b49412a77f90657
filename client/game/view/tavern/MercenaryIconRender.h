#pragma once
#include <memory>

#include "client/game/data/MercenaryData.h"
#include "client/game/view/heroHall/render/StarBarRender.h"
#include "client/game/view/tavern/TavernData.h"
#include "client/game/view/viewBase/MercenaryIconBase.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::tavern {

// One mercenary cell: portrait in its quality frame, the lock and stage of a locked one, the status word
// of a buyable or hired one, and the stars. The list's one selection clip goes to the selected cell.
class MercenaryIconRender : public viewBase::MercenaryIconBase {
public:
    explicit MercenaryIconRender(engine::Ptr<engine::DisplayObject> selectedAnimation);

    const std::shared_ptr<game::data::MercenaryData>& row() const { return row_; }
    int starCount() const { return stars_; }
    const engine::Ptr<heroHall::render::StarBarRender>& starBar() const { return starBar_; }
    void dispose() override;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    void drawRecord(const net::data::vo::GateHero& m);
    void showSelection();

    engine::Ptr<engine::DisplayObject> selectedAnimation_;
    std::shared_ptr<game::data::MercenaryData> row_;
    engine::Ptr<heroHall::render::StarBarRender> starBar_;
    int stars_ = 0;
};

}  // namespace game::view::tavern
