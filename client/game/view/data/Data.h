#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/DelayedCall.h"
#include "engine/signal/Signal.h"
#include "engine/text/TextField.h"

namespace game::view::data {

// A countdown: seconds counted down from the moment they are set, written every second into a bound
// text field as h:m:ss (and a cost of one unit per started two minutes), firing onTimeEnd when no time
// is left. One registry of records by key serves this class and every subclass.
// One tick chain at a time: a new update start replaces the pending tick, so a record bound again
// (or copied while ticking) still fires onTimeEnd once when it runs out.
class Data : public std::enable_shared_from_this<Data> {
public:
    // Milliseconds of the app's clock; the frame clock's elapsed time when unset.
    inline static std::function<double()> clockMs;

    Data() = default;
    virtual ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    static std::shared_ptr<Data> instance();

    bool isSend = false;
    engine::Signal<> onTimeEnd;

    // Seconds left, truncated towards zero (negative once the time ran out a second ago or more).
    int time() const;
    // Seconds from now; cancels the pending tick (the fields stay until the next update).
    void setTime(int seconds);
    void cdTime(engine::Ptr<engine::TextField> text, engine::Ptr<engine::TextField> consume = nullptr,
                unsigned showType = 0);
    void startTime();
    // Lets go of the bound fields without touching them and stops the pending tick.
    void unbind();
    bool isStarted() const { return started_; }
    bool hasPendingTick() const { return tick_ && !tick_->isComplete(); }

    std::shared_ptr<Data> clone();
    void create(const std::string& key);
    static std::shared_ptr<Data> getData(const std::string& key);
    static std::shared_ptr<Data> remove(const std::string& key);
    static void clearRegistry() { registry().clear(); }

    // The clock the records count on, in milliseconds.
    static double clockNow() { return now(); }
    // "h:m:ss" of a number of seconds.
    static std::string format(int seconds);
    virtual void dispose();

protected:
    // A new record of this class with the subclass's own plain fields copied.
    virtual std::shared_ptr<Data> makeCopy() const { return std::make_shared<Data>(); }

private:
    static double now();
    static std::map<std::string, std::shared_ptr<Data>>& registry();
    void update();

    int seconds_ = 0;
    double start_ = 0;
    unsigned showType_ = 0;
    bool started_ = false;
    engine::Ptr<engine::TextField> timeField_, costField_;
    engine::Ptr<engine::DelayedCall> tick_;
};

}  // namespace game::view::data
