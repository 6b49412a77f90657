#pragma once
#include "client/game/data/HeroData.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/viewBase/PictureInfoViewBase.h"

namespace game::view::picture {

// The atlas's hero popup: card, role, weapon kind, description and up to three skills; a tap beside the
// card closes it.
class PictureInfoView : public viewBase::PictureInfoViewBase {
public:
    void init() override;
    void show() override;
    void openTweenComplete() override;
    void close() override;
    void dispose() override;

    const engine::Ptr<heroHall::render::HeroCardShow>& card() const { return card_; }
    // Fills texts and skills from the hero (the popup's open parameter).
    void fill();

private:
    std::shared_ptr<game::data::HeroData> heroData;
    engine::Ptr<heroHall::render::HeroCardShow> card_;
};

}  // namespace game::view::picture
