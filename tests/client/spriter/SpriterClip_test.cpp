/*
 * Checks SpriterClip playback from small scml documents: placement at mainline keys,
 * interpolation, looping, time callbacks, texture swaps and disposal. A test builds a clip, moves
 * it on by milliseconds with update(), then reads positions through xOf or the child list through
 * shown. Steps add up within a test, so an expected value depends on the updates before it. The
 * walk animation lasts 1000 ms, and totals such as 1001 go just past it to force its end.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "SpriterFixture.h"

using namespace spriter_test;
using spriter::SpriterClip;

namespace {

// Gives -1 when the timeline has no image. The walk pieces stay between x 0 and 100, so -1 cannot
// be taken for a real placement.
float xOf(const SpriterClip& c, const char* timeline) {
    auto image = c.imageOfTimeline(timeline);
    return image ? image->x() : -1;
}

// Names come in child order, so a comparison checks the stacking as well as the presence of
// pieces: p/a before p/b matches their z_index 0 and 1.
std::vector<std::string> shown(const SpriterClip& c) {
    std::vector<std::string> names;
    for (const auto& child : c.children()) names.push_back(child->name());
    return names;
}

}  // namespace

TEST_F(Spriter, PlayPlacesTheFirstKeyAndUpdatesInterpolate) {
    auto c = clip(scml(walk("")));
    ASSERT_TRUE(c->isPlaying());
    EXPECT_EQ(c->frameIndex(), 0);
    EXPECT_EQ(shown(*c), (std::vector<std::string>{"p/a", "p/b"}));
    // This pointer is still read after the key change at 750, so the clip has to keep one image
    // object per timeline when it rebuilds its children.
    auto a = c->imageOfTimeline("0");
    auto b = c->imageOfTimeline("1");
    EXPECT_FLOAT_EQ(b->x(), 10);

    struct Case {
        double step;  // advanced by this much from the previous case
        float ax, ay, alpha, bDegrees;
    };
    // Piece a: x 0 -> 100, y 0 -> 40 on screen (negated), alpha 1 -> 0.5 over 0..500, then back towards the
    // first key, taken at the length, until 1000. Piece b turns 0 -> 90 over 0..400 (270 in Spriter).
    for (auto k : {Case{250, 50, 20, 0.75f, 56.25f}, Case{150, 80, 32, 0.6f, 90}}) {
        // The position is 250, then 400. At 250 piece a is halfway to its key at 500, and b has
        // turned 250/400 of 90 degrees, which is 56.25. At 400 piece a has gone 4/5 of the way and
        // b has arrived.
        c->update(k.step);
        EXPECT_FLOAT_EQ(a->x(), k.ax) << c->position();
        EXPECT_FLOAT_EQ(a->y(), k.ay) << c->position();
        EXPECT_NEAR(a->alpha(), k.alpha, 1e-6) << c->position();
        EXPECT_NEAR(b->rotation(), k.bDegrees * std::numbers::pi / 180, 1e-5) << c->position();
    }
    // From 600 only a is referenced; the first key change after play rebuilds the children.
    c->update(350);  // 750
    EXPECT_EQ(c->frameIndex(), 1);
    // 750 is halfway from 500 to the length, so x has come back from 100 to 50.
    EXPECT_FLOAT_EQ(a->x(), 50);
    EXPECT_EQ(shown(*c), (std::vector<std::string>{"p/a"}));
    // nameHash describes the placement before the current one: both pieces here, although only p/a
    // is shown, and p/a alone after the wrap below.
    EXPECT_EQ(c->nameHash(), "p/a|p/b|");
    // Back at key 0 the placement before it differed from the one before that: rebuilt again.
    c->update(300);
    EXPECT_EQ(shown(*c), (std::vector<std::string>{"p/a", "p/b"}));
    EXPECT_EQ(c->nameHash(), "p/a|");
}

TEST_F(Spriter, APositionExactlyAtASegmentEndNeitherChangesKeyNorMoves) {
    auto c = clip(scml(walk("")));
    c->update(590);
    // At 590 piece a is 90/500 of the way back, so x is 82.
    const float x = xOf(*c, "0");
    c->update(10);  // 600: the end of the first segment
    EXPECT_EQ(c->frameIndex(), 0);
    // Interpolating at 600 would give 80. The value from 590 stays because a position equal to the
    // segment end places nothing.
    EXPECT_FLOAT_EQ(xOf(*c, "0"), x);
    c->update(1);
    EXPECT_EQ(c->frameIndex(), 1);
}

TEST_F(Spriter, LoopingRestartsAtZeroAndReportsEachEnd) {
    auto c = clip(scml(walk("")));
    int ends = 0;
    c->animationComplete.add([&](SpriterClip& s) {
        EXPECT_EQ(&s, c.get());
        ++ends;
    });
    c->update(900);
    c->update(200);  // past 1000: the rest is dropped
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_DOUBLE_EQ(c->position(), 0);
    EXPECT_EQ(c->frameIndex(), 0);
    EXPECT_FLOAT_EQ(xOf(*c, "0"), 0);
    // The restart was at 0, so this single step passes the length again.
    c->update(1001);
    EXPECT_EQ(ends, 2);
}

TEST_F(Spriter, NonLoopingStopsOnceAndKeepsItsLastPlacement) {
    auto c = clip(scml(walk(R"( looping="false")")));
    int ends = 0;
    c->animationComplete.add([&](SpriterClip&) { ++ends; });
    c->update(500);
    // 500 is the last key of timeline 0. Without looping there is no way back to the first key, so
    // this x has to survive both the last segment and the stop.
    const float moved = xOf(*c, "0");
    EXPECT_FLOAT_EQ(moved, 100);
    c->update(200);  // the last segment (600 to the length) stands still
    EXPECT_EQ(c->frameIndex(), 0);
    EXPECT_FLOAT_EQ(xOf(*c, "0"), moved);
    c->update(301);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_FLOAT_EQ(xOf(*c, "0"), moved);
    // A stopped clip ignores the step, so the listener is not called again.
    c->update(1000);
    EXPECT_EQ(ends, 1);
}

TEST_F(Spriter, TimeCallbacksRunNewestFirstOncePerLoop) {
    auto c = clip(scml(walk("")));
    std::vector<std::string> calls;
    c->addCallback([&] { calls.push_back("once@300"); }, 300);
    // The false keeps the callback for later loops; without it the callback leaves the list once
    // it has run.
    c->addCallback([&] { calls.push_back("each@200"); }, 200, false);
    c->addCallback([&] { calls.push_back("end"); }, 5000, false);  // cut to the length
    c->animationComplete.add([&](SpriterClip&) { calls.push_back("complete"); });
    c->update(100);
    EXPECT_TRUE(calls.empty());
    // The step from 100 to 400 passes both marks at once. The one for 200 was added later, so it
    // runs first.
    c->update(300);
    EXPECT_EQ(calls, (std::vector<std::string>{"each@200", "once@300"}));
    calls.clear();
    c->update(601);  // past the length: the end callback, then the signal; the marks are cleared
    EXPECT_EQ(calls, (std::vector<std::string>{"end", "complete"}));
    calls.clear();
    c->update(250);
    EXPECT_EQ(calls, (std::vector<std::string>{"each@200"}));
    EXPECT_EQ(c->callbackList().size(), 2u);
}

TEST_F(Spriter, PlayFromAPositionRunsTheCallbacksBeforeIt) {
    auto c = clip(scml(walk("")));
    std::vector<int> calls;
    // t is captured by value because the loop variable is gone by the time the callback runs.
    for (int t : {100, 500, 700}) c->addCallback([&calls, t] { calls.push_back(t); }, t);
    c->play("walk", 500);
    // A mark equal to the start position counts as reached, while 700 does not. Order of adding
    // decides here, not time: 500 was added after 100.
    EXPECT_EQ(calls, (std::vector<int>{500, 100}));
    EXPECT_FLOAT_EQ(xOf(*c, "0"), 100);
}

TEST_F(Spriter, SpeedFactorAndFrameClockSteps) {
    auto c = clip(scml(walk("")));
    game::common::Constants::speed = 2;
    // The factor scales the step: 125 * 2 moves the clip by 250 ms.
    c->update(125);
    EXPECT_DOUBLE_EQ(c->position(), 250);
    EXPECT_FLOAT_EQ(xOf(*c, "0"), 50);
    game::common::Constants::speed = 1;
    // advanceTime takes seconds, unlike update, and 41 whole milliseconds are added to 250.
    c->advanceTime(1.0 / 24);  // 41.67 ms: the fraction is dropped
    EXPECT_DOUBLE_EQ(c->position(), 291);
    c->stop();
    c->advanceTime(1);
    EXPECT_DOUBLE_EQ(c->position(), 291);
}

TEST_F(Spriter, RecordsAreSharedSoLoopingHoldsForEveryClip) {
    auto map = spriter::AnimationSet::convert(*parse(scml(walk(""))));
    auto one = std::make_shared<SpriterClip>(map, atlas());
    auto two = std::make_shared<SpriterClip>(map, atlas());
    one->play("walk");
    two->play("walk");
    // The write lands in the record that the other clip is playing too, so that clip stops at its
    // end although nobody touched it directly. The fixture's clip() converts a new set for each
    // clip, which keeps other tests apart.
    one->animation()->looping = false;
    two->update(1001);
    EXPECT_FALSE(two->isPlaying());
}

TEST_F(Spriter, UnknownOrEmptyAnimationsLeaveTheClipAsItWas) {
    // The name asked for is not in the document, and the second entity holds an animation without
    // a mainline. Neither can be played.
    auto c = clip(scml(walk("") + R"(<entity><animation name="empty" length="100"/></entity>)"), "nothing");
    EXPECT_FALSE(c->animation());
    EXPECT_FALSE(c->isPlaying());
    c->play("empty");
    EXPECT_FALSE(c->animation());
    // A callback belongs to the current animation, so adding one while there is none throws.
    EXPECT_THROW(c->addCallback([] {}, 0), engine::Error);
    auto blank = std::make_shared<SpriterClip>(nullptr, atlas());
    blank->play("walk");
    EXPECT_FALSE(blank->isPlaying());
}

TEST_F(Spriter, MissingPiecesAndBadReferencesAreSkipped) {
    // Only the first of the five references resolves. Timeline 1 holds a bone, timeline 2 names
    // file 8, which the folder lacks, timeline 9 does not exist, and timeline 0 has no key 5.
    auto c = clip(scml(R"(<entity><animation name="walk" length="100"><mainline><key id="0" time="0">
      <object_ref id="0" timeline="0" key="0"/><object_ref id="1" timeline="1" key="0"/>
      <object_ref id="2" timeline="2" key="0"/><object_ref id="3" timeline="9" key="0"/><object_ref id="4" timeline="0" key="5"/>
      </key></mainline>
      <timeline id="0"><key id="0"><object folder="0" file="0"/></key></timeline>
      <timeline id="1"><key id="0"><bone/></key></timeline>
      <timeline id="2"><key id="0"><object folder="0" file="8"/></key></timeline>
    </animation></entity>)"));
    EXPECT_EQ(shown(*c), (std::vector<std::string>{"p/a"}));
    // No check follows: the test passes if interpolation gets over the dropped references without
    // throwing.
    c->update(50);
}

TEST_F(Spriter, SwappedPiecesKeepTheirTextureUntilUnswapped) {
    // One timeline spans two mainline keys, so a key change and a loop both place the weapon anew,
    // and either could bring back the texture named in the document.
    auto c = clip(scml(R"(<entity><animation name="walk" length="1000"><mainline>
      <key id="0" time="0"><object_ref id="0" timeline="0" key="0"/></key>
      <key id="1" time="500"><object_ref id="0" timeline="0" key="1"/></key></mainline>
      <timeline id="0"><key id="0" time="0"><object folder="0" file="2"/></key>
      <key id="1" time="500"><object folder="0" file="2" x="5"/></key></timeline>
    </animation></entity>)"));
    auto sword = c->textureAtlas()->getTexture("w/sword");
    c->swapPieceByTex("p/weapon", sword);
    auto image = c->imageOfTimeline("0");
    EXPECT_EQ(image->texture(), sword);
    // The image takes the size of its new texture: the sword region is 6 x 50, the weapon 8 x 40.
    EXPECT_FLOAT_EQ(image->height(), 50);
    c->update(600);   // a key change
    c->update(1000);  // and a loop
    EXPECT_EQ(image->texture(), sword);
    // Null does not undo a swap; only unswapPiece below brings the old texture back.
    c->swapPieceByTex("p/weapon", nullptr);
    EXPECT_EQ(image->texture(), sword);
    c->unswapPiece("p/weapon");
    EXPECT_EQ(image->texture(), c->getTexture("p/weapon"));
    EXPECT_FLOAT_EQ(image->height(), 40);
}

TEST_F(Spriter, TexturesAreFoundByPrefixInNameOrder) {
    auto c = clip(scml(walk("")));
    c->textureAtlas()->addRegion("p/weapon_2", {0, 0, 1, 1});
    // q/x_b goes in first, so finding q/x_a shows that the order of adding plays no part.
    c->textureAtlas()->addRegion("q/x_b", {0, 0, 2, 2});
    c->textureAtlas()->addRegion("q/x_a", {0, 0, 3, 3});
    EXPECT_EQ(c->getTexture("q/x"), c->textureAtlas()->getTexture("q/x_a"));
    EXPECT_EQ(c->getTexture("p/weapon"), c->textureAtlas()->getTexture("p/weapon"));
    EXPECT_FALSE(c->getTexture("none"));
}

TEST_F(Spriter, ListenersMayChainPlayStopOrDisposeTheClip) {
    auto map = spriter::AnimationSet::convert(*parse(scml(walk(R"( looping="false")"))));
    // A completion listener that plays again goes on at the new start.
    auto chained = std::make_shared<SpriterClip>(map, atlas());
    chained->play("walk");
    chained->animationComplete.addOnce([&](SpriterClip& s) { s.play("walk", 100); });
    // The listener runs inside this update, and the position 100 it sets must not be overwritten
    // by what the update does afterwards.
    chained->update(1001);
    EXPECT_TRUE(chained->isPlaying());
    EXPECT_DOUBLE_EQ(chained->position(), 100);

    // A callback that disposes the clip ends the update; the last holder may let go inside it.
    auto doomed = std::make_shared<SpriterClip>(map, atlas());
    juggler.add(doomed);
    doomed->play("walk");
    std::weak_ptr<SpriterClip> weak = doomed;
    doomed->addCallback(
        [&] {
            doomed->dispose();
            doomed.reset();
        },
        200);
    // The temporary from lock() owns the clip until this statement ends. After that no owner may
    // be left, neither the juggler nor the test, or weak would not expire.
    weak.lock()->update(300);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(juggler.contains(nullptr));
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(Spriter, DisposeReleasesImagesAndLeavesTheClock) {
    auto c = clip(scml(walk("")));
    juggler.add(c);
    auto parent = std::make_shared<engine::Sprite>();
    parent->addChild(c);
    int ends = 0;
    c->animationComplete.add([&](SpriterClip&) { ++ends; });
    auto image = c->imageOfTimeline("0");
    c->dispose();
    EXPECT_TRUE(image->isDisposed());
    EXPECT_FALSE(c->isPlaying());
    EXPECT_FALSE(juggler.contains(c.get()));
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(c->animationComplete.numListeners(), 0u);
    // Two seconds would carry a clip still on the clock past its 1000 ms, so ends staying at 0
    // shows that nothing reaches the disposed clip.
    juggler.advanceTime(2);
    EXPECT_EQ(ends, 0);
}
