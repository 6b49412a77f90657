#pragma once
#include <memory>

#include "client/game/base/NumberDisplay.h"
#include "client/game/net/data/vo/RankInfo.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::rank {

// One row of a ranking (honour, type 4, or wealth, type 2): medal or digit place, portrait, name and
// value; a row beyond place 50 is the player's own, shown with the player's own value.
class RankRender : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 720, HEIGHT = 96;
    using Row = std::shared_ptr<net::data::vo::RankInfo>;

    explicit RankRender(int type);
    // The row class of a ranking type: `RankPVPRender` for honour (4), `RankRichRender` for wealth (2).
    static engine::Ptr<RankRender> create(int type);

    const int type;
    engine::Ptr<engine::Scale9Image> bgImage0, bgImage1;
    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> mask, icon, valueIcon;
    engine::Ptr<engine::TextField> txt_rank, userName, valueTxt;
    engine::Ptr<engine::Image> medal;
    engine::Ptr<base::NumberDisplay> digits;

    Row row() const;
    void dispose() override;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::rank
