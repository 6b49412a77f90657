/*
 * Loads sounds and plays them on a fixed table of slots, through SDL_mixer or by counting time
 * alone. create picks the driver once, and loadSound then keeps either device samples or just a
 * length. play puts a channel in the first free slot, whose index is also its mixer channel
 * number. The table's reference keeps a channel, and the chunk the mixer reads from it, alive
 * until advance sees it end or SoundChannel::stop comes back through release. Time moves only in
 * advance, so the owner must call it regularly for channels to end and callbacks to run.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/SoundLength.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

Ptr<AudioEngine> AudioEngine::create(Driver driver) {
    // The constructor is private, so make_shared cannot be used here. Shared ownership is still
    // required, because loadSound and play hand out weak_from_this().
    Ptr<AudioEngine> engine(new AudioEngine());
    engine->slots_.resize(kChannels);
    const char* env = SDL_getenv("SDL_AUDIODRIVER");
    // The dummy driver plays on wall-clock time in its own thread; the silent driver keeps the engine's
    // clock.
    const bool dummy = env && std::strcmp(env, "dummy") == 0;
    int queried = 0;
    // Mix_QuerySpec returns 0 while no mixer is open. If one is open already, this engine stays
    // silent and does not take over or later close a device it did not open.
    if (driver == Driver::Auto && !dummy && Mix_QuerySpec(&queried, nullptr, nullptr) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) == 0) {
                Uint16 format = 0;
                int channels = 0;
                // The device may differ from what was requested, so the real format is read back.
                // 16-bit stereo gives 2 * (16 / 8) = 4 bytes per frame.
                Mix_QuerySpec(&engine->frequency_, &format, &channels);
                engine->frameBytes_ = channels * (SDL_AUDIO_BITSIZE(format) / 8);
                Mix_AllocateChannels(kChannels);
                engine->silent_ = false;
                engine->ownsDevice_ = true;
            } else {
                log::info(std::string("audio: no device, using the silent driver: ") + Mix_GetError());
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        } else {
            log::info(std::string("audio: no audio subsystem, using the silent driver: ") + SDL_GetError());
        }
    }
    return engine;
}

AudioEngine::~AudioEngine() {
    // Channels may outlive the engine; they must not touch the mixer afterwards.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        if (!silent_) Mix_HaltChannel(static_cast<int>(i));
        // With playing_ false, stop() and applyVolumeAndPan() return at once on a channel somebody
        // still holds.
        slots_[i]->playing_ = false;
        slots_[i]->onComplete_ = nullptr;
    }
    if (ownsDevice_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Ptr<Sound> AudioEngine::loadSound(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("sound '" + path + "': cannot open");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("sound '" + path + "': read failed");
    return loadSound(bytes, path);
}

Ptr<Sound> AudioEngine::loadSound(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) throw Error("sound '" + name + "': no bytes");
    auto sound = std::make_shared<Sound>();
    sound->engine_ = weak_from_this();
    sound->name_ = name;
    // Nothing is decoded without a device; the headers must yield a length, or loading fails.
    if (silent_) {
        auto length = sound::lengthFromHeaders(bytes);
        if (!length) throw Error("sound '" + name + "': not a WAV, OGG or MP3 sound");
        sound->lengthMs_ = *length;
        return sound;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw Error("sound '" + name + "': " + SDL_GetError());
    // The 1 makes SDL_mixer close rw, also on failure. The chunk comes back converted to the
    // device format, which is why play accepts only sounds of its own engine.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) throw Error("sound '" + name + "': cannot decode: " + Mix_GetError());
    // Keep the samples ourselves so that no mixer object outlives the device.
    sound->pcm_.assign(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    sound->frameBytes_ = frameBytes_;
    sound->frequency_ = frequency_;
    // Only whole frames count: 176400 bytes at 4 bytes per frame and 44100 Hz are 44100 frames, or
    // 1000 ms.
    sound->lengthMs_ = frameBytes_ > 0 && frequency_ > 0
                           ? static_cast<double>(sound->pcm_.size() / frameBytes_) * 1000.0 / frequency_
                           : 0;
    return sound;
}

Ptr<SoundChannel> AudioEngine::play(const Ptr<Sound>& sound, double startMs, int loops, double volume,
                                    double pan) {
    if (!sound) throw Error("audio: play of a null sound");
    if (sound->engine_.lock().get() != this)
        throw Error("audio: sound '" + sound->name() + "' is of another engine");
    auto free = std::find(slots_.begin(), slots_.end(), nullptr);
    if (free == slots_.end()) return nullptr;
    const int slot = static_cast<int>(free - slots_.begin());

    auto channel = std::make_shared<SoundChannel>();
    channel->engine_ = weak_from_this();
    channel->sound_ = sound;
    channel->slot_ = slot;
    channel->startMs_ = std::isfinite(startMs) ? std::clamp(startMs, 0.0, sound->length()) : 0;
    channel->loops_ = std::max(1, loops);
    channel->volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    channel->pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    if (!silent_) {
        const std::size_t frames =
            sound->pcm_.size() / static_cast<std::size_t>(std::max(1, sound->frameBytes_));
        // Skipping whole frames keeps the left and right samples aligned. A start at 500 ms and
        // 44100 Hz skips 22050 frames, which is 88200 bytes at 4 bytes per frame.
        const auto skip =
            std::min(frames, static_cast<std::size_t>(channel->startMs_ * sound->frequency_ / 1000.0));
        const std::size_t offset = skip * static_cast<std::size_t>(sound->frameBytes_);
        channel->chunk_.allocated = 0;
        channel->chunk_.abuf = sound->pcm_.data() + offset;
        channel->chunk_.alen = static_cast<Uint32>(sound->pcm_.size() - offset);
        channel->chunk_.volume = MIX_MAX_VOLUME;
        // A start at the very end leaves no samples. The null buffer keeps the channel off the
        // mixer and tells advance to time it by the clock instead.
        if (channel->chunk_.alen == 0) channel->chunk_.abuf = nullptr;
        Mix_Volume(slot, 0);  // set properly below, before any sample is mixed
        // The mixer counts repeats after the first play, hence loops_ - 1. It reads chunk_ in
        // place, so the channel must outlive the playback.
        if (channel->chunk_.abuf && Mix_PlayChannel(slot, &channel->chunk_, channel->loops_ - 1) < 0) {
            log::warn(std::string("audio: cannot play '") + sound->name() + "': " + Mix_GetError());
            return nullptr;
        }
    }
    // Must be set before applyVolumeAndPan, which ignores channels that are not playing and would
    // leave the volume at 0.
    channel->playing_ = true;
    *free = channel;
    channel->applyVolumeAndPan();
    return channel;
}

void AudioEngine::advance(double seconds) {
    // Negative or non-finite steps count as 0, yet the channels are still checked for their end.
    const double ms = std::isfinite(seconds) && seconds > 0 ? seconds * 1000 : 0;
    std::vector<Ptr<SoundChannel>> ended;
    for (auto& channel : slots_) {
        if (!channel) continue;
        channel->elapsedMs_ += ms;
        bool done;
        if (silent_ || !channel->chunk_.abuf) {
            // Each repeat starts at startMs_ again: a 1000 ms sound started at 250 ms with 2 loops
            // ends after 1500 ms.
            const double span = channel->sound_->length() - channel->startMs_;
            done = channel->elapsedMs_ >= span * channel->loops_;
        } else {
            // On the device the mixer decides when the sound is over; elapsedMs_ then serves only
            // position().
            done = Mix_Playing(channel->slot_) == 0;
        }
        if (done) {
            channel->playing_ = false;
            // Moving the reference out frees the slot before any callback runs, so a callback can
            // use it for a new sound.
            ended.push_back(std::move(channel));
            channel = nullptr;
        }
    }
    // Callbacks run after the table is consistent; they may play or stop other sounds.
    for (auto& channel : ended) {
        // Taken out before the call, so it runs once and a callback that captures its own channel
        // does not keep it alive.
        auto callback = std::move(channel->onComplete_);
        channel->onComplete_ = nullptr;
        if (callback) callback();
    }
}

void AudioEngine::stopAll() {
    for (auto& held : slots_) {
        auto channel = held;  // release() clears the slot
        if (channel) channel->stop();
    }
}

std::size_t AudioEngine::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](auto& c) { return c != nullptr; }));
}

void AudioEngine::release(SoundChannel& channel) {
    if (channel.slot_ < 0 || channel.slot_ >= static_cast<int>(slots_.size())) return;
    auto& held = slots_[static_cast<std::size_t>(channel.slot_)];
    // Only the channel that holds the slot may halt it; a slot since given to another channel
    // plays on.
    if (held.get() != &channel) return;
    if (!silent_) Mix_HaltChannel(channel.slot_);
    channel.onComplete_ = nullptr;
    held = nullptr;  // may destroy the channel; the caller keeps it alive through its own reference
}

}  // namespace engine
