#pragma once

namespace engine {

// Something the frame clock advances.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // True once there is nothing left to do; a Juggler then drops it.
    virtual bool isComplete() const { return false; }
};

}  // namespace engine
