/*
 * Holds the state of one playback and passes changes to the mixer while it lasts. Setters store
 * the clamped value first, so it can be read back even on the silent driver or after the end,
 * where nothing reaches the mixer.
 */
#include "engine/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Sound.h"

namespace engine {

void SoundChannel::setVolume(double volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    applyVolumeAndPan();
}

void SoundChannel::setPan(double pan) {
    pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    applyVolumeAndPan();
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    if (auto engine = engine_.lock()) engine->release(*this);
}

double SoundChannel::position() const {
    const double length = sound_ ? sound_->length() : 0;
    const double span = length - startMs_;
    if (span <= 0) return length;
    const double total = span * loops_;
    if (elapsedMs_ >= total) return length;
    // A 1000 ms sound started at 250 ms has a span of 750 ms; after 900 ms of its second play it
    // stands at 250 + 150 = 400 ms.
    return startMs_ + std::fmod(elapsedMs_, span);
}

void SoundChannel::applyVolumeAndPan() {
    if (!playing_ || slot_ < 0) return;
    auto engine = engine_.lock();
    if (!engine || engine->silent()) return;
    Mix_Volume(slot_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    // Panning only lowers the opposite side: 0.5 gives left 128 and right 255, and 0 leaves both
    // at 255.
    const auto left = static_cast<Uint8>(std::lround(pan_ > 0 ? 255 * (1 - pan_) : 255));
    const auto right = static_cast<Uint8>(std::lround(pan_ < 0 ? 255 * (1 + pan_) : 255));
    Mix_SetPanning(slot_, left, right);
}

}  // namespace engine
