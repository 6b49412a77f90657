/*
 * Runs one countdown and remembers its length and start, so that a view opened later can carry on
 * from the same moment.
 */
#include "client/game/view/tavern/DestinyCoinFlash.h"

#include "client/com/singleton/Singleton.h"
#include "client/game/view/data/Data.h"

namespace game::view::tavern {

std::shared_ptr<DestinyCoinFlash> DestinyCoinFlash::instance() {
    return com::singleton::Singleton::getInstance<DestinyCoinFlash>();
}

void DestinyCoinFlash::play(const engine::Ptr<engine::TextField>& text, int time) {
    stop();
    _lastTime = data::Data::clockNow();
    // _cd leaves out GRACE: for 60 the text counts 70, while isTimeout() and resume() go by 60.
    _cd = time;
    _txt = text;
    _coinFlashCD.start(text, time + GRACE, _lastTime, [this] {
        if (auto end = onTimeout) end();
    });
}

void DestinyCoinFlash::resume(const engine::Ptr<engine::TextField>& text) {
    _txt = text;
    _coinFlashCD.start(text, _cd, _lastTime, [this] {
        if (auto end = onTimeout) end();
    });
}

bool DestinyCoinFlash::isTimeout() const {
    // Only whole seconds count: with _cd at 10, 9.9 seconds leave 1, and 10 leave 0, a timeout.
    const double elapsed = (data::Data::clockNow() - _lastTime) / 1000;
    return _cd - static_cast<int>(elapsed) <= 0;
}

void DestinyCoinFlash::stop() {
    _coinFlashCD.stop();
}

}  // namespace game::view::tavern
