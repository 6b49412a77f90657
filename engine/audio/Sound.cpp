/*
 * Starts playback through the engine that loaded the sound, held weakly so that sounds do not keep
 * it alive.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

Ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pan) {
    auto engine = engine_.lock();
    if (!engine) return nullptr;
    return engine->play(shared_from_this(), startMs, loops, volume, pan);
}

}  // namespace engine
