#pragma once
#include <any>
#include <memory>
#include <vector>

#include "client/com/components/ZRSprite.h"
#include "engine/signal/Connection.h"

namespace game::view::chat::component {

// The one chat object on the chat layer while the town shows: the chat button, the switch between it
// and the full chat dialog, and the world-chat cool-down on the app's wall-clock timers (one tick a
// second, as many as the chat time held when the controller was made; none when that is 0 or less).
class ZRChatControllerComponent : public com::components::ZRSprite {
public:
    ZRChatControllerComponent();
    ~ZRChatControllerComponent() override;

    static engine::Ptr<ZRChatControllerComponent> instance() { return instance_; }
    static void open(const engine::Ptr<engine::DisplayObjectContainer>& parent = nullptr);
    static void close();
    inline static bool isShowCityIcon = false;

    bool timerRunning() const { return running_; }
    int getInterval() const { return interval_; }
    void resetTimer();
    int repeatCount() const { return repeat_; }

    void dispose() override;

private:
    void build();
    void tick();
    void stopTimer();
    void onMinSwitchMaxPanel(const std::vector<std::any>& args);
    void onMaxSwitchMinPanel(const std::vector<std::any>& args);

    inline static engine::Ptr<ZRChatControllerComponent> instance_;
    int repeat_ = 0;
    int ticks_ = 0;
    int interval_ = 0;
    bool running_ = false;
    engine::Connection timer_;
};

}  // namespace game::view::chat::component
