/*
 * Steps a clip by hand and checks its frame, its texture and the number of COMPLETE events, then
 * runs one on a Juggler to see it dropped after disposal. Time moves only through advanceTime, so
 * the steps are exact.
 */
#include <gtest/gtest.h>

#include "engine/anim/Juggler.h"
#include "engine/anim/MovieClip.h"

using namespace engine;

namespace {
std::vector<Ptr<Texture>> frames(int n) {
    std::vector<Ptr<Texture>> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Texture::solid(4, 4, 0x000000ffu | (static_cast<std::uint32_t>(i) << 8)));
    return out;
}
}  // namespace

TEST(MovieClip, StepsFramesLoopsAndCompletes) {
    auto f = frames(3);
    auto clip = std::make_shared<MovieClip>(f, 10);
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    struct Step {
        double dt;
        int frame, completes;
    };
    // At 10 frames a second the three frames last 0.3 s. The last step starts 0.05 s into the loop
    // and runs to 0.8, past the end more than once, yet adds only one COMPLETE.
    for (auto s : {Step{0.05, 0, 0}, Step{0.1, 1, 0}, Step{0.1, 2, 0}, Step{0.1, 0, 1}, Step{0.75, 1, 2}}) {
        clip->advanceTime(s.dt);
        EXPECT_EQ(clip->currentFrame(), s.frame) << s.dt;
        EXPECT_EQ(clip->texture(), f[static_cast<std::size_t>(s.frame)]);
        EXPECT_EQ(completes, s.completes);
    }
    clip->setLoop(false);
    clip->advanceTime(10);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isFinished());
    clip->advanceTime(1);
    EXPECT_EQ(completes, 3);  // once at the end, not again while standing
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THROW(MovieClip({}, 10), Error);
}

TEST(MovieClip, JugglerDropsADisposedClip) {
    Juggler j;
    auto clip = std::make_shared<MovieClip>(frames(2), 10);
    j.add(clip);
    j.add(clip);
    EXPECT_EQ(j.size(), 1u);
    j.advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->dispose();
    j.advanceTime(0.1);
    // The disposed clip is dropped by this advance without being stepped, so its frame stays at 1.
    EXPECT_FALSE(j.contains(clip.get()));
    EXPECT_EQ(clip->currentFrame(), 1);
}
