#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "client/com/scene/BaseScene.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/view/city/CityIcon.h"
#include "client/game/view/city/HouseContainer.h"
#include "engine/anim/IAnimatable.h"
#include "engine/display/TouchEvent.h"

namespace game::view::city {

// The town: the scrolling town view with its buildings and the HUD above it. Building taps open their
// screens after the unlock test; covering screens pause the town's animations.
class CityFace : public com::scene::BaseScene {
public:
    inline static bool isNewGuideInit = false;
    inline static const com::singleton::AccountState isNewGuideInit_account{"CityFace.isNewGuideInit",
                                                                            isNewGuideInit};
    inline static bool isViewGuideInit = false;
    inline static const com::singleton::AccountState isViewGuideInit_account{"CityFace.isViewGuideInit",
                                                                             isViewGuideInit};
    static constexpr double MAX_DRAG_TIME = 1000;
    static int MAX_DRAG_DIST();

    // The dialog names, scene hooks and managers the town needs; safe to call more than once.
    static void install();

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void advanceTime(double) override;
    void dispose() override;

    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    void executeGuideDuz(const std::string& key) override;
    std::any getViewGuideDisplay(const std::string& key) override;
    engine::Ptr<House> getHouseByName(const std::string& name) const;

    // The town's tap handler (by building name).
    void onHouse(const std::string& name);
    void arenaEntry();
    void pause();
    void resume();
    bool isPaused() const { return isPaused_; }
    // The animations the pauses took off the frame clock.
    const std::vector<engine::Ptr<engine::IAnimatable>>& pausedAnimations() const { return paused_; }

    float offset() const;
    float minOffset() const;
    int glideSpeed() const { return speed_; }

    engine::Ptr<CityIcon> icon;
    const engine::Ptr<HouseContainer>& houseContainer() const { return houses_; }

    // The first-recharge replies: code from the status (25032) or the claim (25033).
    void onFirstPay(int code, bool isClaim);

private:
    void onTouch(engine::TouchEvent& event);
    void onStop(const std::vector<std::any>&);
    void onPlay(const std::vector<std::any>&);
    void onShowChat(const std::vector<std::any>&);
    void onArenaEvent(engine::Event&);
    void onFirstPayStart(engine::Event&);
    void onFirstPayPrize(engine::Event&);
    void setOffset(float x);
    static double nowMs();

    engine::Ptr<HouseContainer> houses_;
    bool pressed_ = false;
    int pressX_ = 0;
    double pressTime_ = 0;
    int fingerX_ = 0, lastX_ = 0;
    int speed_ = 0;
    bool ownClip_ = false;  // the pause set the clip (a scene shown without the scene manager)
    bool isPaused_ = false;
    std::vector<engine::Ptr<engine::IAnimatable>> paused_;
};

}  // namespace game::view::city
