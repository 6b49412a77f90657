/*
 * Plays sounds by id and tracks the latest playback of each id in currPlayingSounds, whose records
 * hold the channel, the requested volume and any running fades. Starting, stopping, fading,
 * pausing and muting all go through that map. The record's volume is the value before scaling, and
 * the channel gets a level derived from it. Fades run on the ViewRuntime juggler and hold only
 * weak references, so they neither keep a record alive nor outlast the manager's use of it. The
 * two on/off switches are saved as text through the store hooks.
 */
#include "client/com/sound/SoundManager.h"

#include <optional>

#include "client/com/singleton/Singleton.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Error.h"

namespace com::sound {
namespace {

// The main assets are asked first, so they win when both sets have the id.
engine::Ptr<engine::Sound> defaultFind(const std::string& id) {
    if (auto main = game::manager::AssetMgr::existing())
        if (auto s = main->getSound(id)) return s;
    if (auto battle = game::manager::BattleAssets::existing())
        if (auto s = battle->getSound(id)) return s;
    return nullptr;
}

// The integer after ':' in "name:digit", or nullopt.
std::optional<int> digitOf(const std::string& part) {
    const auto colon = part.find(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
        // stoi throws on text without a number and on overflow; both end as nullopt.
        return std::stoi(part.substr(colon + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<SoundManager> SoundManager::instance() {
    return com::singleton::Singleton::getInstance<SoundManager>();
}

// Reads the text that store() writes, by position and not by name: "_isEffectOn:1,_isMusicOn:0"
// gives effects on and music off. If either half cannot be read, both switches keep their present
// values.
void SoundManager::initPlayState() {
    if (!readStore) return;
    const std::string text = readStore(STORE_KEY);
    if (text.empty()) return;
    const auto comma = text.find(',');
    if (comma == std::string::npos) return;
    const auto effects = digitOf(text.substr(0, comma));
    const auto music = digitOf(text.substr(comma + 1));
    if (!effects || !music) return;
    _isEffectOn = *effects != 0;
    _isMusicOn = *music != 0;
}

void SoundManager::store() {
    if (!writeStore) return;
    writeStore(STORE_KEY, std::string("_isEffectOn:") + (_isEffectOn ? "1" : "0") +
                              ",_isMusicOn:" + (_isMusicOn ? "1" : "0"));
}

void SoundManager::setEffectState(bool value) {
    _isEffectOn = value;
    store();
}

void SoundManager::setMusicState(bool value) {
    _isMusicOn = value;
    store();
    if (value) {
        // The switch is already on at this point, which playSound requires for music. The track
        // starts silent and the fade brings it up to 0.75.
        playSound("city_bgm", true, 0, MUSIC_REPETITIONS);
        tweenVolume("city_bgm", 0.75, 2);
    } else {
        stopAllSounds();
    }
}

void SoundManager::playSound(const std::string& id, bool stopSame, double volume, int repetitions,
                             double panning) {
    // The repetition count tells the kinds apart: 1 is an effect and MUSIC_REPETITIONS is music.
    // Other counts pass whatever the switches say. A refused call returns before it touches a
    // playback already running under the id.
    if ((!_isEffectOn && repetitions == 1) || (!_isMusicOn && repetitions == MUSIC_REPETITIONS)) return;
    if (auto it = currPlayingSounds.find(id); it != currPlayingSounds.end()) {
        // The old record is about to be replaced, so its fades must go even when its channel is
        // left playing.
        cancelFades(*it->second);
        if (stopSame) {
            if (it->second->channel) it->second->channel->stop();
            currPlayingSounds.erase(it);
        }
    }
    auto sound = findSound ? findSound(id) : defaultFind(id);
    if (!sound) return;
    auto channel = sound->play(0, repetitions);
    if (!channel) return;
    channel->setVolume(level(volume));
    channel->setPan(panning);
    auto record = std::make_shared<SoundRecord>();
    *record = SoundRecord{stopSame, id, channel, sound, volume, repetitions, {}};
    currPlayingSounds[id] = record;
    std::weak_ptr<SoundManager> self = weak_from_this();
    engine::SoundChannel* raw = channel.get();
    // Matches by channel and not by id: with stopSame false an older channel of the same id can
    // finish while a newer one is tracked, and the newer record must stay. The raw pointer is only
    // compared, and capturing it avoids a cycle between the channel and its own callback.
    channel->setOnComplete([self, raw] {
        auto manager = self.lock();
        if (!manager) return;
        for (auto it = manager->currPlayingSounds.begin(); it != manager->currPlayingSounds.end();) {
            if (it->second->channel.get() == raw) {
                manager->cancelFades(*it->second);
                it = manager->currPlayingSounds.erase(it);
            } else {
                ++it;
            }
        }
    });
}

void SoundManager::stopSound(const std::string& id) {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end()) return;
    // This copy keeps the record alive after the erase, for the fades and the channel below.
    auto record = it->second;
    currPlayingSounds.erase(it);
    cancelFades(*record);
    if (record->channel) record->channel->stop();
}

void SoundManager::stopAllSounds() {
    std::vector<std::string> ids;
    // stopSound erases from the map, so the ids are collected before any sound is stopped.
    for (const auto& [id, record] : currPlayingSounds) ids.push_back(id);
    for (const auto& id : ids) stopSound(id);
}

void SoundManager::cancelFades(SoundRecord& record) {
    for (auto& t : record.fades)
        if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(t.get());
    record.fades.clear();
}

// Tweens the record's volume from its current value to `volume` and does nothing when the id is
// not playing. The record owns the tween through `fades`, so the lambdas hold the record weakly; a
// strong capture would form a cycle.
void SoundManager::fade(const std::string& id, double volume, double duration, bool stopAtEnd) {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end()) return;
    std::weak_ptr<SoundRecord> weakRecord = it->second;
    std::weak_ptr<SoundManager> self = weak_from_this();
    auto tween = std::make_shared<engine::Tween>(duration);
    tween->animate(
        [weakRecord] {
            auto r = weakRecord.lock();
            return r ? static_cast<float>(r->volume) : 0.0f;
        },
        [weakRecord, self, id](float v) {
            auto r = weakRecord.lock();
            auto manager = self.lock();
            if (!r || !manager) return;
            r->volume = v;
            auto current = manager->currPlayingSounds.find(id);
            if (current == manager->currPlayingSounds.end()) return;
            // While muted, the record's volume still advances but the channel is left alone, so
            // unmuting picks up the faded value. Unmuted, a volume of 0.75 reaches the channel as
            // 0.375.
            if (!manager->_isMuted && current->second->channel)
                current->second->channel->setVolume(current->second->volume * 0.5);
        },
        static_cast<float>(volume));
    if (stopAtEnd)
        tween->onComplete([self, id, weakRecord] {
            auto manager = self.lock();
            auto r = weakRecord.lock();
            if (!manager || !r) return;
            // Only the playback this fade belongs to stops; a restart meanwhile cancelled the fade.
            auto current = manager->currPlayingSounds.find(id);
            if (current != manager->currPlayingSounds.end() && current->second == r) manager->stopSound(id);
        });
    it->second->fades.push_back(tween);
    com::view::ViewRuntime::juggler().add(tween);
}

void SoundManager::tweenVolume(const std::string& id, double volume, double tweenDuration) {
    fade(id, volume, tweenDuration, false);
}

void SoundManager::tweenVolumeSmall(const std::string& id, double volume, double tweenDuration) {
    fade(id, volume, tweenDuration, true);
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration,
                             double fadeInVolume, int fadeInRepetitions) {
    // A track that is already playing is not restarted; it fades from its present volume. If
    // playSound refuses or finds no sound, the fade-in below has no record and does nothing.
    if (!soundIsPlaying(fadeInId)) playSound(fadeInId, true, 0, fadeInRepetitions);
    const bool outWasPlaying = soundIsPlaying(fadeOutId);
    fade(fadeOutId, 0, tweenDuration, false);
    fade(fadeInId, fadeInVolume, tweenDuration, false);
    if (outWasPlaying) {
        std::weak_ptr<SoundManager> self = weak_from_this();
        com::view::ViewRuntime::juggler().delayCall(
            [self, fadeOutId] {
                if (auto manager = self.lock()) manager->stopSound(fadeOutId);
            },
            tweenDuration);
    }
}

void SoundManager::pauseSound() {
    std::vector<std::shared_ptr<SoundRecord>> playing;
    for (const auto& [id, record] : currPlayingSounds) playing.push_back(record);
    for (const auto& record : playing) {
        // The record keeps its id, volume and repetitions after stopSound has dropped it from the
        // map, and resumeSound replays from these. stopSound also cancels its fades, so the volume
        // stays where the pause caught it.
        paused_.push_back(record);
        stopSound(record->id);
    }
}

void SoundManager::resumeSound() {
    auto paused = std::move(paused_);
    paused_.clear();
    // Going through playSound applies the switches again, so music paused and then switched off
    // does not come back.
    for (const auto& r : paused) playSound(r->id, r->stopSame, r->volume, r->repetitions);
}

void SoundManager::setVolume(const std::string& id, double volume) {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end()) return;
    it->second->volume = volume;
    // The same factor as playback, so that a volume means one level everywhere.
    if (it->second->channel) it->second->channel->setVolume(level(volume));
}

void SoundManager::setGlobalVolume(double volume) {
    // setVolume changes records but never the map, so calling it inside this loop is valid.
    for (const auto& [id, record] : currPlayingSounds) setVolume(id, volume);
}

// Records keep their requested volume through a mute, so the same loop serves both muting and
// unmuting.
void SoundManager::muteAll(bool mute) {
    _isMuted = mute;
    for (const auto& [id, record] : currPlayingSounds)
        if (record->channel) record->channel->setVolume(level(record->volume));
}

engine::Ptr<engine::SoundChannel> SoundManager::getSoundChannel(const std::string& id) const {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end())
        throw engine::Error(
            "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a "
            "channel.");
    return it->second->channel;
}

std::pair<double, double> SoundManager::getSoundTransform(const std::string& id) const {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end() || !it->second->channel)
        throw engine::Error(
            "You are trying to get a non-existent soundTransform. Play the sound first in order to assign a "
            "transform.");
    // These values come from the channel, so the volume is the scaled one; getSoundVolume returns
    // the requested one.
    return {it->second->channel->volume(), it->second->channel->pan()};
}

double SoundManager::getSoundVolume(const std::string& id) const {
    auto it = currPlayingSounds.find(id);
    if (it == currPlayingSounds.end())
        throw engine::Error(
            "You are trying to get a non-existent volume. Play the sound first in order to assign a volume.");
    return it->second->volume;
}

void SoundManager::removeSound(const std::string& id) {
    sounds.erase(id);
    if (auto it = currPlayingSounds.find(id); it != currPlayingSounds.end()) {
        // The juggler holds the tweens as well, so dropping the record alone would leave them
        // running there.
        cancelFades(*it->second);
        currPlayingSounds.erase(it);
    }
}

void SoundManager::dispose() {
    for (auto& [id, record] : currPlayingSounds) cancelFades(*record);
    currPlayingSounds.clear();
    sounds.clear();
}

}  // namespace com::sound
