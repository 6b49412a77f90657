#pragma once
#include <memory>

#include "client/game/net/data/vo/AttainInfo.h"
#include "client/game/view/viewBase/ListItemRenderBase.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::achievement {

// One achievement of a list on the shared row skin: name, description, reward, and for a reached one
// the claim label and the looping clip round its reward.
class TaskItemRender : public engine::ListItemRenderer {
public:
    using Entry = std::shared_ptr<game::net::data::vo::AttainInfo>;
    static constexpr float W = viewBase::ListItemRenderBase::WIDTH, H = viewBase::ListItemRenderBase::HEIGHT;

    TaskItemRender();
    void dispose() override;

    engine::Ptr<viewBase::ListItemRenderBase> skin;
    const engine::Ptr<engine::DisplayObject>& effect() const { return effect_; }

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    void removeEffect();
    engine::Ptr<engine::DisplayObject> effect_;
};

}  // namespace game::view::achievement
