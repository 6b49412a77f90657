#pragma once
#include <SDL2/SDL_mixer.h>

#include <functional>

#include "engine/core/Ptr.h"

namespace engine {

class AudioEngine;
class Sound;

// One playback of a sound. Ends by itself after its plays (the completion callback runs) or by stop()
// (no callback).
class SoundChannel {
public:
    double volume() const { return volume_; }
    // 0..1, clamped.
    void setVolume(double volume);
    double pan() const { return pan_; }
    // -1 (left) .. 1 (right), clamped.
    void setPan(double pan);
    void stop();
    bool playing() const { return playing_; }
    // Milliseconds into the sound, by the engine's clock.
    double position() const;
    const Ptr<Sound>& sound() const { return sound_; }
    // Runs once when the channel ends by itself, from AudioEngine::advance.
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

private:
    friend class AudioEngine;
    void applyVolumeAndPan();

    WeakPtr<AudioEngine> engine_;
    Ptr<Sound> sound_;
    int slot_ = -1;      // mixer channel on the device driver
    Mix_Chunk chunk_{};  // points into the sound's samples; not owned by the mixer
    double startMs_ = 0;
    int loops_ = 1;
    double elapsedMs_ = 0;
    double volume_ = 1;
    double pan_ = 0;
    bool playing_ = false;
    std::function<void()> onComplete_;
};

}  // namespace engine
