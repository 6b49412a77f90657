#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Ptr.h"

namespace com::sound {

// Every sound of the app. A sound played with 1 repetition is an effect, with 99999 music; the player's
// two switches silence each kind. Channels play at the record's volume x 0.5 (0 while muted).
class SoundManager : public std::enable_shared_from_this<SoundManager> {
public:
    static constexpr int MUSIC_REPETITIONS = 99999;
    static constexpr const char* STORE_KEY = "sound_data";

    // One playing sound.
    struct SoundRecord {
        bool stopSame = false;
        std::string id;
        engine::Ptr<engine::SoundChannel> channel;
        engine::Ptr<engine::Sound> sound;
        double volume = 1;
        int repetitions = 1;
        std::vector<engine::Ptr<engine::Tween>> fades;
    };

    // The local store (Main wires LocalShareManager): read gives "" for a missing key.
    inline static std::function<std::string(const std::string& key)> readStore;
    inline static std::function<void(const std::string& key, const std::string& value)> writeStore;
    // Where sounds come from; by default the main asset manager, then the battle asset manager.
    inline static std::function<engine::Ptr<engine::Sound>(const std::string& id)> findSound;

    static std::shared_ptr<SoundManager> instance();

    void initPlayState();
    bool getEffectState() const { return _isEffectOn; }
    bool getMusicState() const { return _isMusicOn; }
    void setEffectState(bool value);
    void setMusicState(bool value);

    void playSound(const std::string& id, bool stopSame = false, double volume = 0.75, int repetitions = 1,
                   double panning = 0);
    void stopSound(const std::string& id);
    void stopAllSounds();
    void tweenVolume(const std::string& id, double volume = 0, double tweenDuration = 2);
    void tweenVolumeSmall(const std::string& id, double volume = 0, double tweenDuration = 2);
    void crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration = 2,
                   double fadeInVolume = 1, int fadeInRepetitions = 1);
    void pauseSound();
    void resumeSound();
    bool soundIsPlaying(const std::string& id) const { return currPlayingSounds.count(id) > 0; }
    void setVolume(const std::string& id, double volume);
    void setGlobalVolume(double volume);
    void muteAll(bool mute = true);
    bool isMuted() const { return _isMuted; }

    // Throw engine::Error for an id that does not play.
    engine::Ptr<engine::SoundChannel> getSoundChannel(const std::string& id) const;
    std::pair<double, double> getSoundTransform(const std::string& id) const;
    double getSoundVolume(const std::string& id) const;

    void addSound(const std::string& id, engine::Ptr<engine::Sound> sound) { sounds[id] = std::move(sound); }
    void removeSound(const std::string& id);
    void dispose();

    std::size_t pausedCount() const { return paused_.size(); }

private:
    void store();
    void fade(const std::string& id, double volume, double duration, bool stopAtEnd);
    void cancelFades(SoundRecord& record);
    double level(double volume) const { return _isMuted ? 0 : volume * 0.5; }

    bool _isEffectOn = true;
    bool _isMusicOn = true;
    bool _isMuted = false;
    std::map<std::string, std::shared_ptr<SoundRecord>> currPlayingSounds;
    std::vector<std::shared_ptr<SoundRecord>> paused_;
    std::map<std::string, engine::Ptr<engine::Sound>> sounds;
};

}  // namespace com::sound
