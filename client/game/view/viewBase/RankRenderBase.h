#pragma once
#include <memory>
#include <string>

#include "client/game/base/NumberDisplay.h"
#include "client/game/net/data/vo/RankInfo.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The controls both ranking rows share, 720 wide: plate, strip, portrait in its frame, place, name, the
// value icon of the ranking and the value; the medal and the digit place are made on first need.
class RankRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 720, HEIGHT = 96;
    using Row = std::shared_ptr<net::data::vo::RankInfo>;

    RankRenderBase(int type, const std::string& valueIconTexture);

    const int type;
    engine::Ptr<engine::Scale9Image> bgImage0, bgImage1;
    engine::Ptr<engine::Button> btn_bg;
    engine::Ptr<engine::Image> mask, icon, valueIcon;
    engine::Ptr<engine::TextField> txt_rank, userName, valueTxt;
    engine::Ptr<engine::Image> medal;
    engine::Ptr<base::NumberDisplay> digits;

    Row row() const;
    void dispose() override;
};

}  // namespace game::view::viewBase
