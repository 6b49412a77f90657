#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class AudioEngine;
class SoundChannel;

// A decoded sound of one AudioEngine. On the silent driver it holds only its length.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    const std::string& name() const { return name_; }
    // Length of one play in milliseconds.
    double length() const { return lengthMs_; }
    // Plays from `startMs`; `loops` is the number of plays (values below 1 play once). Null when the engine
    // is gone or no channel is free.
    Ptr<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1, double pan = 0);

private:
    friend class AudioEngine;
    WeakPtr<AudioEngine> engine_;
    std::string name_;
    double lengthMs_ = 0;
    std::vector<std::uint8_t> pcm_;  // device format of the engine; empty on the silent driver
    int frameBytes_ = 0;             // bytes per sample frame of pcm_
    int frequency_ = 0;
};

}  // namespace engine
