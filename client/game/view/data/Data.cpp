/*
 * Keeps a countdown as a number of seconds plus the clock reading when it was set, and derives the
 * time left whenever it is asked. update is the centre: it writes the bound fields and schedules
 * the next single tick, or fires onTimeEnd when the time is up. Records must be owned by a
 * shared_ptr, since update calls shared_from_this. Keyed records are clones kept in one static
 * map.
 */
#include "client/game/view/data/Data.h"

#include <cmath>

#include "client/com/singleton/Singleton.h"
#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

namespace game::view::data {

Data::~Data() {
    if (tick_) tick_->cancel();
}

std::shared_ptr<Data> Data::instance() {
    return com::singleton::Singleton::getInstance<Data>();
}

std::map<std::string, std::shared_ptr<Data>>& Data::registry() {
    static std::map<std::string, std::shared_ptr<Data>> records;
    return records;
}

double Data::now() {
    // An injected clock wins over the frame clock. With neither, the time reads 0 and countdowns
    // stand still.
    if (clockMs) return clockMs();
    // Whole milliseconds, as the runtime's clock reads.
    return com::view::ViewRuntime::hasJuggler()
               ? std::round(com::view::ViewRuntime::juggler().elapsedTime() * 1000)
               : 0;
}

int Data::time() const {
    return static_cast<int>(std::trunc(seconds_ - (now() - start_) / 1000));
}

void Data::setTime(int seconds) {
    seconds_ = seconds;
    start_ = now();
    if (tick_) tick_->cancel();
    tick_.reset();
}

// Binding updates at once, so the text appears without a second's delay; on a record that has
// already run out, onTimeEnd fires inside this call.
void Data::cdTime(engine::Ptr<engine::TextField> text, engine::Ptr<engine::TextField> consume,
                  unsigned showType) {
    timeField_ = std::move(text);
    costField_ = std::move(consume);
    showType_ = showType;
    update();
}

// Only the seconds are padded: 3725 gives "1:2:05".
std::string Data::format(int seconds) {
    const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    return std::to_string(h) + ":" + std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void Data::update() {
    const int left = time();
    if (tick_) tick_->cancel();
    tick_.reset();
    if (left > 0) {
        if (timeField_) timeField_->setText(format(left));
        // Adding 119 rounds up to started two-minute units: 1 and 120 seconds cost 1, 121 seconds
        // cost 2.
        if (costField_) costField_->setText(std::to_string((left + 119) / 120));
        if (com::view::ViewRuntime::hasJuggler()) {
            // The tick holds the record weakly, so a pending tick does not keep a dropped record
            // alive.
            std::weak_ptr<Data> weak = shared_from_this();
            tick_ = com::view::ViewRuntime::juggler().delayCall(
                [weak] {
                    if (auto self = weak.lock()) self->update();
                },
                1);
        }
        return;
    }
    const std::string done = showType_ == 0 ? "" : "00:00:00";
    if (timeField_) timeField_->setText(done);
    if (costField_) costField_->setText(done);
    // A listener may release the last outside reference, for example through remove; this one
    // keeps the record alive until the dispatch returns.
    auto hold = shared_from_this();
    onTimeEnd.dispatch();
}

void Data::startTime() {
    if (started_) return;
    update();
    start_ = now();
    started_ = true;
}

std::shared_ptr<Data> Data::clone() {
    auto copy = makeCopy();
    copy->isSend = isSend;
    copy->showType_ = showType_;
    // The copy starts from the seconds left, not the original total. Bound fields and onTimeEnd
    // listeners are not carried over.
    copy->setTime(time());
    start_ = now();
    started_ = true;
    copy->update();
    return copy;
}

void Data::create(const std::string& key) {
    // An existing record under the key is kept, and no clone is made then.
    if (!registry().count(key)) registry()[key] = clone();
}

std::shared_ptr<Data> Data::getData(const std::string& key) {
    auto it = registry().find(key);
    return it == registry().end() ? nullptr : it->second;
}

// Hands the record to the caller without stopping it; it goes on ticking for as long as someone
// holds it.
std::shared_ptr<Data> Data::remove(const std::string& key) {
    auto it = registry().find(key);
    if (it == registry().end()) return nullptr;
    auto record = it->second;
    registry().erase(it);
    return record;
}

void Data::unbind() {
    timeField_.reset();
    costField_.reset();
    if (tick_) tick_->cancel();
    tick_.reset();
}

// Unlike unbind, this also disposes the bound text fields, so it suits only fields that nobody
// else still uses.
void Data::dispose() {
    if (timeField_) timeField_->dispose();
    if (costField_) costField_->dispose();
    timeField_.reset();
    costField_.reset();
    if (tick_) tick_->cancel();
    tick_.reset();
}

}  // namespace game::view::data
