#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/com/view/View.h"
#include "client/spriter/SpriterClip.h"
#include "engine/assets/AssetManager.h"
#include "engine/signal/Signal.h"

namespace game::data {
class HeroData;
}

namespace spriter {

// One hero as its skeletal animation, standing idle with the weapon it wears, loaded into an asset manager
// of the viewer's own. A tap plays the next action ("attack", "move", "win", "underattack") and returns
// to idle; with `isTouchable` it also opens the hero's skills dialog.
class HeroShow : public com::view::View {
public:
    static inline const std::vector<std::string> animationList{"idle", "attack", "move", "win",
                                                               "underattack"};

    HeroShow();
    ~HeroShow() override;

    void updateHero(std::shared_ptr<game::data::HeroData> heroData, bool isTouchable = false);
    void updataWeapon();
    void createAvatarHandler();
    void play();
    void stop();
    void disposeCurrent();
    void dispose() override;

    // Dispatched when a hero is shown or when there is none to show.
    engine::Signal<HeroShow&> complate;

    const std::shared_ptr<game::data::HeroData>& heroData() const { return _heroData; }
    const engine::Ptr<SpriterClip>& viewHero() const { return _viewHero; }
    const engine::Ptr<engine::AssetManager>& assets() const { return _assets; }
    unsigned changeIndex() const { return changeIndex_; }
    bool isChage() const { return isChage_; }

private:
    void onHeroTouch(engine::Event& event);
    void removeClip();

    std::shared_ptr<game::data::HeroData> _heroData;
    bool _isTouchable = false;
    engine::Ptr<engine::AssetManager> _assets;
    engine::Ptr<SpriterClip> _viewHero;
    unsigned changeIndex_ = 0;
    bool isChage_ = false;
    std::uint64_t load_ = 0;  // the last hero given is the one shown
};

}  // namespace spriter
