#pragma once
#include <any>
#include <string>
#include <utility>

#include "engine/core/Error.h"

namespace engine {

class EventDispatcher;

// An event travelling through dispatchers. `target` and `currentTarget` are valid only while the event
// is being dispatched (the dispatcher keeps them alive for that long).
class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* TOUCH = "touch";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    // The data as T, or null when it holds something else.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // No further dispatcher up the chain hears the event; the rest of the current one's listeners do.
    void stopPropagation() { stopped_ = true; }
    // Not even the remaining listeners of the current dispatcher hear it.
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedNow_ = true;
    }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedNow_; }

    // This event as a subclass; throws when it is not one.
    template <class E>
    E& as() {
        if (auto* e = dynamic_cast<E*>(this)) return *e;
        throw Error("event '" + type_ + "': not of the requested event class");
    }

    // Set by the dispatchers.
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }
    // Lets one event object be dispatched again.
    void resetPropagation() { stopped_ = stoppedNow_ = false; }

private:
    std::string type_;
    bool bubbles_ = false;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

}  // namespace engine
