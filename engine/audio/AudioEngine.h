#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Ptr.h"

namespace engine {

// Sounds and channels on SDL2_mixer, or on a silent driver that keeps time only: without an audio device,
// with SDL_AUDIODRIVER=dummy, or when asked. On both drivers channels end on the engine's clock as seen by
// advance(), so headless runs behave like real ones.
class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
public:
    enum class Driver { Auto, Silent };
    static constexpr int kChannels = 32;

    static Ptr<AudioEngine> create(Driver driver = Driver::Auto);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool silent() const { return silent_; }
    // WAV, OGG or MP3 (recognised by content). Throws Error naming the file when it cannot be read or
    // decoded.
    Ptr<Sound> loadSound(const std::string& path);
    Ptr<Sound> loadSound(std::span<const std::uint8_t> bytes, const std::string& name);

    // See Sound::play. Null when all channels are busy.
    Ptr<SoundChannel> play(const Ptr<Sound>& sound, double startMs = 0, int loops = 1, double volume = 1,
                           double pan = 0);
    // Moves the clock on; channels that ended by themselves are released and their callbacks run.
    void advance(double seconds);
    void stopAll();
    std::size_t playingCount() const;

private:
    AudioEngine() = default;
    friend class SoundChannel;
    void release(SoundChannel& channel);

    bool silent_ = true;
    bool ownsDevice_ = false;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::vector<Ptr<SoundChannel>> slots_;  // one per mixer channel; null when free
};

}  // namespace engine
