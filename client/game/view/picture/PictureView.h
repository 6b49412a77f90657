#pragma once
#include <memory>
#include <vector>

#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/PictureViewBase.h"

namespace game::view::picture {

// The hero atlas: every hero meant for it, the collected ones first and in colour; a tap opens the hero.
class PictureView : public viewBase::PictureViewBase {
public:
    using Hero = std::shared_ptr<game::data::HeroData>;

    // The atlas order: collected first, then `get_hard` compared as decimal text; heroes with
    // isShowHero 2 are left out.
    static std::vector<Hero> atlasOrder(const std::vector<Hero>& heroes);

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;

private:
    void onReply(engine::Event& event);
    void onPick(engine::Event& event);
    std::vector<Hero> shown_;
};

}  // namespace game::view::picture
