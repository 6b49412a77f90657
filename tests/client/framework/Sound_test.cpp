/*
 * Checks how the sound manager starts, stops, fades, pauses and mutes sounds, on a silent audio
 * engine with generated WAV data. The fixture replaces the manager's sound lookup and its settings
 * store by two maps, then makes a new manager that works through them. Two clocks matter here:
 * fades follow the frame clock moved by advance(), while a sound runs out when audio->advance() is
 * called. The hooks are static and point into the fixture, so they are cleared after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/sound/SoundManager.h"
#include "engine/audio/AudioEngine.h"

namespace framework_test {
namespace {

using com::sound::SoundManager;

// A mono 16-bit WAV of `ms` milliseconds of silence.
std::vector<std::uint8_t> wav(int ms) {
    // 500 ms give 4000 samples and 8000 data bytes, two bytes to a sample.
    const std::uint32_t rate = 8000, samples = rate * ms / 1000, data = samples * 2;
    std::vector<std::uint8_t> b;
    // WAV numbers are little-endian; shifting writes the low byte first whatever the byte order of
    // the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: the header of 44 bytes less 8, plus the
    // data.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is uncompressed PCM; the 1 after it is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, 16000, followed by the 2 bytes of one sample frame and the 16 bits of a
    // sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    b.resize(b.size() + data, 0);
    return b;
}

class Sounds : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        audio = engine::AudioEngine::create(engine::AudioEngine::Driver::Silent);
        for (const char* id : {"deal", "city_bgm", "UI_click"}) {
            const auto bytes = wav(500);
            library[id] = audio->loadSound(bytes, id);
        }
        // An unknown id gives a null sound and no exception.
        SoundManager::findSound = [this](const std::string& id) {
            auto it = library.find(id);
            return it == library.end() ? nullptr : it->second;
        };
        // operator[] adds a missing key, so a setting that was not stored reads as an empty
        // string.
        SoundManager::readStore = [this](const std::string& key) { return store[key]; };
        SoundManager::writeStore = [this](const std::string& key, const std::string& v) { store[key] = v; };
        // Drops a manager left by an earlier test, so that play states and records do not carry
        // over.
        com::singleton::Singleton::remove<SoundManager>();
        sounds = SoundManager::instance();
    }
    void TearDown() override {
        sounds->dispose();
        // These lambdas hold the fixture's this pointer and would dangle once the test object is
        // gone.
        SoundManager::findSound = {};
        SoundManager::readStore = {};
        SoundManager::writeStore = {};
        com::singleton::Singleton::remove<SoundManager>();
        Framework::TearDown();
    }
    engine::Ptr<engine::AudioEngine> audio;
    std::map<std::string, engine::Ptr<engine::Sound>> library;
    std::map<std::string, std::string> store;
    std::shared_ptr<SoundManager> sounds;
};

TEST_F(Sounds, SwitchesSilenceEffectsAndMusicByRepetitionCount) {
    sounds->setEffectState(false);
    sounds->playSound("deal");
    EXPECT_FALSE(sounds->soundIsPlaying("deal"));
    // The repetition count alone marks this as music, so it plays although effects are off.
    sounds->playSound("city_bgm", true, 0, SoundManager::MUSIC_REPETITIONS);
    EXPECT_TRUE(sounds->soundIsPlaying("city_bgm"));
    sounds->setEffectState(true);
    sounds->playSound("deal");
    // Switching music off leaves neither sound playing, the effect started just before included.
    sounds->setMusicState(false);
    EXPECT_FALSE(sounds->soundIsPlaying("deal"));
    EXPECT_FALSE(sounds->soundIsPlaying("city_bgm"));
    sounds->playSound("deal", false, 1, 3);  // neither effect nor music
    EXPECT_TRUE(sounds->soundIsPlaying("deal"));
    EXPECT_EQ(store["sound_data"], "_isEffectOn:1,_isMusicOn:0");
    sounds->setEffectState(false);
    sounds->setMusicState(true);
    EXPECT_EQ(store["sound_data"], "_isEffectOn:0,_isMusicOn:1");

    // A new manager has to take its switches from the store, which the setters above have filled.
    com::singleton::Singleton::remove<SoundManager>();
    auto fresh = SoundManager::instance();
    fresh->initPlayState();
    EXPECT_FALSE(fresh->getEffectState());
    EXPECT_TRUE(fresh->getMusicState());
    store["sound_data"] = "_isEffectOn:1";  // a part missing: unchanged
    fresh->initPlayState();
    EXPECT_FALSE(fresh->getEffectState());
    fresh->dispose();
}

TEST_F(Sounds, PlaysAtHalfTheRecordVolumeAndTracksOnlyTheLastChannel) {
    sounds->playSound("deal");
    auto first = sounds->getSoundChannel("deal");
    // The channel gets half the recorded volume: 0.375 belongs to a record of 0.75, the pair the
    // fade test checks too.
    EXPECT_DOUBLE_EQ(first->volume(), 0.375);
    sounds->playSound("deal");
    auto second = sounds->getSoundChannel("deal");
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->playing());
    // Only the newest channel is on record, so the first one plays on out of reach of stopSound.
    sounds->stopSound("deal");
    EXPECT_TRUE(first->playing());
    EXPECT_FALSE(second->playing());
    // The stop also removes the record, and asking for the volume of a sound without one raises.
    EXPECT_THROW(sounds->getSoundVolume("deal"), engine::Error);
    sounds->playSound("deal");
    // 0.6 s is longer than the 500 ms of the generated sound.
    audio->advance(0.6);
    EXPECT_FALSE(sounds->soundIsPlaying("deal"));  // ended by itself
    sounds->playSound("nothing");
    EXPECT_FALSE(sounds->soundIsPlaying("nothing"));
}

TEST_F(Sounds, FadesRunOnTheFrameClockAndARestartCancelsAFadeOut) {
    sounds->playSound("city_bgm", true, 0, SoundManager::MUSIC_REPETITIONS);
    sounds->tweenVolume("city_bgm", 0.75, 2);
    advance(1);
    // Halfway through the 2 s fade from 0 to 0.75; the tolerance allows for whole frames.
    EXPECT_NEAR(sounds->getSoundVolume("city_bgm"), 0.375, 0.02);
    advance(1.1);
    EXPECT_NEAR(sounds->getSoundVolume("city_bgm"), 0.75, 1e-6);
    EXPECT_NEAR(sounds->getSoundChannel("city_bgm")->volume(), 0.375, 1e-6);

    sounds->tweenVolumeSmall("city_bgm", 0, 1);
    advance(0.5);
    // The fade-out would have ended 0.5 s from here and stopped the sound. The second that follows
    // passes that point, so the music survives only if the restart cancelled the fade.
    sounds->playSound("city_bgm", true, 0.75, SoundManager::MUSIC_REPETITIONS);
    advance(1);
    EXPECT_TRUE(sounds->soundIsPlaying("city_bgm"));
    // The same fade left to finish does stop the sound at volume 0.
    sounds->tweenVolumeSmall("city_bgm", 0, 1);
    advance(1.1);
    EXPECT_FALSE(sounds->soundIsPlaying("city_bgm"));
}

TEST_F(Sounds, PauseAndResumeRestartEachSoundOnceAtItsVolume) {
    sounds->playSound("city_bgm", true, 0.6, SoundManager::MUSIC_REPETITIONS);
    sounds->pauseSound();
    EXPECT_FALSE(sounds->soundIsPlaying("city_bgm"));
    // A second pause finds nothing playing and must not record the sound again, or resuming would
    // start it twice.
    sounds->pauseSound();
    EXPECT_EQ(sounds->pausedCount(), 1u);
    sounds->resumeSound();
    EXPECT_DOUBLE_EQ(sounds->getSoundVolume("city_bgm"), 0.6);
    EXPECT_EQ(sounds->pausedCount(), 0u);
    sounds->muteAll();
    EXPECT_DOUBLE_EQ(sounds->getSoundChannel("city_bgm")->volume(), 0);
    sounds->muteAll(false);
    // Back to half of the recorded 0.6; muting changed the channel and left the record alone.
    EXPECT_DOUBLE_EQ(sounds->getSoundChannel("city_bgm")->volume(), 0.3);
}

TEST_F(Sounds, ViewPlaySoundSwallowsErrorsOfTheSoundService) {
    // The lookup itself throws here, which differs from the null it gives for an unknown id.
    SoundManager::findSound = [](const std::string&) -> engine::Ptr<engine::Sound> {
        throw engine::Error("sound store broken");
    };
    auto view = com::view::Clickable::create<com::view::Clickable>();
    EXPECT_NO_THROW(view->playSound("deal"));
}

}  // namespace
}  // namespace framework_test
