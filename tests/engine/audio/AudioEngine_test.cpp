/*
 * Tests the reading of sound lengths from file headers and the playback bookkeeping of the audio
 * engine. Helper functions build small WAV, Ogg and MP3 byte streams in memory, which go either
 * straight to lengthFromHeaders() or through loadSound() to be played. The playback tests use the
 * silent driver and move time forward with advance(), so positions, loops and completions can be
 * checked without waiting for real sound.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/SoundLength.h"
#include "engine/core/Error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Least significant byte first, as RIFF and Ogg store their numbers: 36 becomes 24 00 00 00 in
// hex.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(Bytes& b, const char* tag) {
    // strlen leaves out the terminating zero, so a four letter tag adds exactly four bytes.
    b.insert(b.end(), tag, tag + std::strlen(tag));
}

// 16-bit mono PCM of the given length at 8 kHz.
Bytes wav(int ms, std::uint32_t rate = 8000) {
    // Two bytes per sample: 250 ms at 8000 Hz is 8000 * 2 * 250 / 1000 = 4000 bytes. The product
    // is formed in 32 bits, which at 8 kHz holds for sounds up to about 268 seconds.
    const std::uint32_t dataBytes = rate * 2 * static_cast<std::uint32_t>(ms) / 1000;
    Bytes b;
    putTag(b, "RIFF");
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk header make 36, plus the samples.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// Writes a page with a single segment. The body length goes into one byte, so a body must stay
// below 255 bytes. Sequence number and checksum are left at 0.
void oggPage(Bytes& b, std::uint64_t granule, const Bytes& body) {
    putTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    put32(b, static_cast<std::uint32_t>(granule));
    put32(b, static_cast<std::uint32_t>(granule >> 32));
    put32(b, 1);
    put32(b, 0);
    put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<std::uint8_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

Bytes oggVorbis(std::uint32_t rate, std::uint64_t samples) {
    Bytes id{1};
    putTag(id, "vorbis");
    put32(id, 0);
    id.push_back(2);
    put32(id, rate);
    id.resize(30, 0);
    Bytes b;
    oggPage(b, 0, id);
    // The middle page carries half the sample count, so a reader that stopped there would report
    // half the length. The last page has the total: 22050 samples at 44100 Hz are 500 ms.
    oggPage(b, samples / 2, Bytes(40, 7));
    oggPage(b, samples, Bytes(40, 7));
    return b;
}

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417-byte frames of 1152 samples.
Bytes mp3(int frames) {
    Bytes b;
    putTag(b, "ID3");
    // The rest of the ID3 header gives a tag size of 20, and those 20 bytes must be skipped to
    // reach the first audio frame.
    b.insert(b.end(), {3, 0, 0, 0, 0, 0, 20});
    b.resize(b.size() + 20, 0);
    for (int i = 0; i < frames; ++i) {
        b.insert(b.end(), {0xff, 0xfb, 0x90, 0x00});
        // Four header bytes and 413 more make up the 417 byte frame.
        b.resize(b.size() + 413, 0);
    }
    return b;
}

}  // namespace

TEST(SoundLength, ReadsHeadersOfEachFormat) {
    EXPECT_DOUBLE_EQ(*engine::sound::lengthFromHeaders(wav(250)), 250.0);
    EXPECT_DOUBLE_EQ(*engine::sound::lengthFromHeaders(oggVorbis(44100, 22050)), 500.0);
    EXPECT_NEAR(*engine::sound::lengthFromHeaders(mp3(10)), 10 * 1152 * 1000.0 / 44100, 1e-9);
}

TEST(SoundLength, RejectsWhatIsNoSound) {
    Bytes text;
    putTag(text, "just some text, no audio in here");
    EXPECT_FALSE(engine::sound::lengthFromHeaders(text));
    Bytes cut = wav(100);
    // The RIFF header takes 12 bytes and the chunk header 8, so just 10 of the 16 format bytes
    // remain.
    cut.resize(30);  // fmt chunk cut short
    EXPECT_FALSE(engine::sound::lengthFromHeaders(cut));
    // A rate of 0 would make the length a division by zero, so no length may come back.
    Bytes noRate = oggVorbis(0, 100);
    EXPECT_FALSE(engine::sound::lengthFromHeaders(noRate));
}

TEST(SoundLength, CutAndFlippedBytesNeverReadOutOfBounds) {
    // Every prefix, and copies with single bytes changed, of each format: a result or nothing, no fault.
    std::uint32_t seed = 12345;
    // The fixed seed makes every run change the same bytes, so a failure can be repeated.
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (const Bytes& whole : {wav(20), oggVorbis(8000, 1000), mp3(3)}) {
        // The step is 1 up to length 64 and then grows with n, which tries the header region
        // densely and the sample data more sparsely.
        for (std::size_t n = 0; n <= whole.size(); n += 1 + n / 64) {
            Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
            (void)engine::sound::lengthFromHeaders(cut);
        }
        for (int i = 0; i < 300; ++i) {
            Bytes b = whole;
            b[next() % b.size()] = static_cast<std::uint8_t>(next());
            // The second change falls within the first 64 bytes, where the header fields are.
            b[next() % std::min<std::size_t>(b.size(), 64)] = static_cast<std::uint8_t>(next());
            (void)engine::sound::lengthFromHeaders(b);
        }
    }
}

class SilentAudio : public ::testing::Test {
protected:
    engine::Ptr<engine::AudioEngine> audio = engine::AudioEngine::create(engine::AudioEngine::Driver::Silent);
};

TEST_F(SilentAudio, ChannelCompletesAfterTheSoundLength) {
    ASSERT_TRUE(audio->silent());
    auto sound = audio->loadSound(wav(500), "beep");
    EXPECT_DOUBLE_EQ(sound->length(), 500);
    int completions = 0;
    auto channel = sound->play();
    ASSERT_TRUE(channel);
    channel->setOnComplete([&] { ++completions; });
    audio->advance(0.3);
    EXPECT_TRUE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->position(), 300);
    EXPECT_EQ(completions, 0);
    // The total is now 550 ms, past the 500 ms of the sound.
    audio->advance(0.25);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(completions, 1);
    // More time after the end must not call the callback again.
    audio->advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(audio->playingCount(), 0u);
}

TEST_F(SilentAudio, LoopsAndStartOffsetSetTheTotalTime) {
    auto sound = audio->loadSound(wav(400), "loop");
    bool done = false;
    auto channel = sound->play(100, 3);  // three plays of 300 ms
    channel->setOnComplete([&] { done = true; });
    // 350 ms is one full play of 300 ms plus 50 ms, and the start offset of 100 ms puts the
    // position at 150.
    audio->advance(0.35);
    EXPECT_DOUBLE_EQ(channel->position(), 150);  // second play, 50 ms after the start offset
    // 850 ms of the 900 ms total have passed here, and the next step brings it to 910.
    audio->advance(0.5);
    EXPECT_FALSE(done);
    audio->advance(0.06);
    EXPECT_TRUE(done);
}

TEST_F(SilentAudio, StopGivesNoCompletion) {
    auto sound = audio->loadSound(wav(200), "beep");
    bool done = false;
    auto channel = sound->play();
    channel->setOnComplete([&] { done = true; });
    audio->advance(0.1);
    channel->stop();
    EXPECT_FALSE(channel->playing());
    audio->advance(1);
    EXPECT_FALSE(done);
    EXPECT_EQ(audio->playingCount(), 0u);
}

TEST_F(SilentAudio, ChannelPlaysOnWhenTheCallerDropsIt) {
    auto sound = audio->loadSound(wav(100), "beep");
    bool done = false;
    // The returned pointer is gone at the end of this statement, so the engine itself has to keep
    // the channel alive until it completes.
    sound->play()->setOnComplete([&] { done = true; });
    audio->advance(0.2);
    EXPECT_TRUE(done);
}

TEST_F(SilentAudio, CompletionCallbackMayPlayAgain) {
    auto sound = audio->loadSound(wav(100), "beep");
    int plays = 0;
    // The function captures itself by reference so that each completion can register it again. It
    // starts a new play on the first and second completion and stops at the third, which five
    // steps of 100 ms leave room for.
    std::function<void()> again = [&] {
        if (++plays < 3) sound->play()->setOnComplete(again);
    };
    sound->play()->setOnComplete(again);
    for (int i = 0; i < 5; ++i) audio->advance(0.1);
    EXPECT_EQ(plays, 3);
}

TEST_F(SilentAudio, VolumeAndPanAreClamped) {
    auto channel = audio->loadSound(wav(100), "beep")->play(0, 1, 2.0, -3.0);
    EXPECT_DOUBLE_EQ(channel->volume(), 1.0);
    EXPECT_DOUBLE_EQ(channel->pan(), -1.0);
    channel->setVolume(0.25);
    channel->setPan(0.5);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    EXPECT_DOUBLE_EQ(channel->pan(), 0.5);
}

TEST_F(SilentAudio, NoChannelWhenAllAreBusy) {
    auto sound = audio->loadSound(wav(100), "beep");
    std::vector<engine::Ptr<engine::SoundChannel>> held;
    for (int i = 0; i < engine::AudioEngine::kChannels; ++i) held.push_back(sound->play());
    EXPECT_EQ(sound->play(), nullptr);
    // Stopping a channel must free its slot at once, without an advance() in between.
    held.front()->stop();
    EXPECT_NE(sound->play(), nullptr);
}

TEST_F(SilentAudio, CorruptOrMissingSoundThrowsWithItsName) {
    Bytes junk(64, 0x41);
    try {
        audio->loadSound(junk, "sounds/broken.mp3");
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("sounds/broken.mp3"), std::string::npos);
    }
    EXPECT_THROW(audio->loadSound("/nonexistent/x.wav"), engine::Error);
}

TEST(AudioEngine, ChannelsAndSoundsOutliveTheEngine) {
    auto audio = engine::AudioEngine::create(engine::AudioEngine::Driver::Silent);
    auto sound = audio->loadSound(wav(100), "beep");
    auto channel = sound->play();
    // The channel and the sound are still held here. From now on their methods must work without
    // the engine: the channel reads as stopped, setters do nothing harmful, and play() returns
    // null.
    audio.reset();
    EXPECT_FALSE(channel->playing());
    channel->stop();
    channel->setVolume(0.5);
    EXPECT_EQ(sound->play(), nullptr);
}

TEST(AudioEngine, AutoDriverUnderDummyIsSilentAndKeepsTheClock) {
    auto audio = engine::AudioEngine::create();  // CTest sets SDL_AUDIODRIVER=dummy
    if (!audio->silent()) GTEST_SKIP() << "a real audio device is in use";
    bool done = false;
    audio->loadSound(wav(100), "beep")->play()->setOnComplete([&] { done = true; });
    // The step equals the sound length exactly, and reaching the end counts as complete.
    audio->advance(0.1);
    EXPECT_TRUE(done);
}
