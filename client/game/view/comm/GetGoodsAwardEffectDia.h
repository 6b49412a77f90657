#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "engine/display/Quad.h"
#include "engine/geom/Point.h"

namespace game::data {
class IconData;
}
namespace spriter {
class SpriterClip;
}

namespace game::view::comm {

// The reward reveal: an effect clip with its sound over the screen, and the reward icons fanned out from
// the middle at the clip time given (at once when the clip is missing). A tap anywhere or the end of the
// clip closes it.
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
    // In drawing order: the icons at even list positions, then those at odd ones.
    std::vector<engine::Ptr<engine::DisplayObject>> icons;

    void init() override;
    static AwardEffectParam paramFromMap(const std::any& parameter);
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    // Places the icons and starts their fan-out; once per reveal.
    void showIcons();
    const engine::Ptr<spriter::SpriterClip>& clip() const { return clip_; }
    const engine::Ptr<engine::Quad>& touchQuad() const { return touchQuad_; }
    // The clear touch quad still takes touches, so a tap anywhere reaches the dialog.
    engine::DisplayObject* hitTest(engine::Point local, bool forTouch = true) override;
    void dispose() override;

private:
    void clipComplete();

    engine::Ptr<spriter::SpriterClip> clip_;
    engine::Ptr<engine::Quad> touchQuad_;
    std::string effectSound_;
    bool shown_ = false;
};

}  // namespace game::view::comm
