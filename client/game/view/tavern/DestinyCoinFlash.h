#pragma once
#include <functional>
#include <memory>

#include "client/game/view/component/CountdownText.h"

namespace game::view::tavern {

// The soul wheel's coin-draw countdown, kept for the whole process: the seconds the last state reply
// gave and when it came. Running out asks the server for the wheel state again.
class DestinyCoinFlash {
public:
    static std::shared_ptr<DestinyCoinFlash> instance();

    // Extra seconds a count started by a state reply runs past the reply's countdown.
    static constexpr int GRACE = 10;

    // A new count of `time` + GRACE seconds from now into the field.
    void play(const engine::Ptr<engine::TextField>& text, int time);
    // Counts on from the last play into the field, without the grace seconds.
    void resume(const engine::Ptr<engine::TextField>& text);
    bool isTimeout() const;
    void stop();
    bool running() const { return _coinFlashCD.running(); }

    // What the end of a count does (the wheel's state request); set by the wheel.
    std::function<void()> onTimeout;

    int _cd = 0;
    double _lastTime = 0;
    // The field the count writes into (not owned).
    std::weak_ptr<engine::TextField> _txt;

private:
    // The running once-a-second count; at most one runs.
    component::CountdownText _coinFlashCD;
};

}  // namespace game::view::tavern
