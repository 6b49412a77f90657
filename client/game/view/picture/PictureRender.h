#pragma once
#include <memory>

#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/PictureRenderBase.h"

namespace game::view::picture {

// One atlas cell: the hero's portrait in its frame with the name below, grey until collected.
class PictureRender : public viewBase::PictureRenderBase {
public:
    const engine::Ptr<engine::Image>& portrait() const { return portrait_; }

protected:
    void onDataChanged() override;

private:
    engine::Ptr<engine::Image> portrait_;
};

}  // namespace game::view::picture
