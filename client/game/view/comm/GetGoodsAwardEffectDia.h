#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "engine/geom/Point.h"

namespace game::data {
class IconData;
}
namespace spriter {
class SpriterClip;
}

namespace game::view::comm {

// The reward reveal: an effect clip with its sound over the screen, and the reward icons fanned out from
// the middle at the clip time given (at once when the clip is missing); a tap anywhere closes it.
class GetGoodsAwardEffectDia : public com::dialog::Dialog {
public:
    struct AwardEffectParam {
        std::vector<std::shared_ptr<game::data::IconData>> vector;
        std::optional<engine::Point> effectPoint;
        std::string effectName;
        std::string effectSound;
        int effectFrame = 0;
    };

    GetGoodsAwardEffectDia();

    std::vector<std::shared_ptr<game::data::IconData>> listGoods;
    std::vector<engine::Ptr<engine::DisplayObject>> icons;

    void init() override;
    static AwardEffectParam paramFromMap(const std::any& parameter);
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void showIcons();
    void dispose() override;

private:
    engine::Ptr<spriter::SpriterClip> clip_;
    bool shown_ = false;
};

}  // namespace game::view::comm
