#pragma once
#include <string>
#include <vector>

#include "client/com/mvc/IObserver.h"
#include "client/com/view/Clickable.h"
#include "engine/anim/IAnimatable.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenOptions.h"

namespace com::view {

// A Clickable that observes the hub while it is on the stage (registered after `show`, removed on
// leaving), has a per-frame hook, centring helpers and the open and close tweens.
class View : public Clickable, public com::mvc::IObserver, public engine::IAnimatable {
public:
    explicit View(bool isAutoInit = true) : Clickable(isAutoInit) {}

    bool enableTween = false;
    bool isViewTweening = false;
    std::string transition = "easeOutBack";

    void addToStageHandler(engine::Event& event) override;
    void removeToStageHandler(engine::Event& event) override;
    virtual void initObserver();
    void removeObserver() override;
    void handleNotification(com::mvc::INotification&) override {}
    std::vector<std::string> listNotificationName() override { return {}; }
    void advanceTime(double) override {}
    // Puts the view on the frame clock (advanceTime every frame) or takes it off; a disposed view drops
    // off by itself.
    void addToFrameClock();
    void removeFromFrameClock();

    void getTop();
    void setToXCenter();
    void setToYCenter();
    void setToBottomCenter();
    void tweeningsetToCenter(int dx = 0, int dy = 72);
    virtual void setToCenter(int dx = 0, int dy = 72);
    // Moves a view that fits the screen no further than needed to have all of it on the screen.
    void keepOnScreen();
    double changePosition(int value, bool toDevice = false) const;

    virtual void easingIn();
    virtual void openTweenComplete() {}
    virtual void easingOut();
    virtual void closeTweenComplete() {}
    // A tween of any display object on the frame clock.
    engine::Ptr<engine::Tween> tween(const engine::Ptr<engine::DisplayObject>& target, double seconds,
                                     const engine::TweenOptions& properties);

private:
    int centerDx_ = 0, centerDy_ = 72;  // the offsets of the last setToCenter
};

}  // namespace com::view
