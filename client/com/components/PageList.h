#pragma once
#include <functional>
#include <memory>

#include "client/com/components/ChainData.h"
#include "client/com/mobileLib/Gesture.h"
#include "engine/display/Sprite.h"
#include "engine/signal/ScopedConnection.h"
#include "engine/signal/Signal.h"

namespace com::components {

// A horizontal carousel of two pages that take turns: the current one and the neighbour, which rides
// beside it while the finger drags and slides in when a swipe completes. The owner fills the pages on
// the signals.
class PageList : public engine::Sprite {
public:
    using PageFactory = std::function<engine::Ptr<engine::DisplayObject>()>;
    using PageSignal = engine::Signal<const engine::Ptr<engine::DisplayObject>&>;
    static constexpr float OFFSET = 1000;
    static constexpr double FLIP_TIME = 0.2;

    explicit PageList(PageFactory childClass);
    ~PageList() override;

    std::shared_ptr<ChainData> _select;
    PageSignal onInit, Prev, Next, currentNext, currentPrev;

    void onPrev();
    void onNext();
    bool isTriggered() const { return gesture && gesture->currentMove; }
    bool isFlipping() const { return !flip_; }
    engine::Ptr<engine::DisplayObject> currentPage() const;
    engine::Ptr<engine::DisplayObject> neighbourPage() const;

    std::unique_ptr<com::mobileLib::Gesture> gesture;
    void dispose() override;

private:
    void setUp();
    void addPage(const engine::Ptr<engine::DisplayObject>& page);
    void onGesture(const std::string& kind);
    void flip(bool toLeft);

    std::shared_ptr<ChainData> first_, second_;
    bool flip_ = true;
    bool setUp_ = false;
    engine::ScopedConnection added_;
    engine::Connection gestureListener_;
};

}  // namespace com::components
