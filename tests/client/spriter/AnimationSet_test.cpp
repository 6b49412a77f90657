/*
 * Checks how SCML text becomes animation records. The tests write small documents as strings,
 * parse them, pass them to AnimationSet::convert and look the result up by animation name. A
 * record joins a mainline, whose keys refer to timeline keys, with timelines, whose keys hold
 * placement, piece name and pivots. The last test uses generateXML instead, which keeps its
 * results in the shared AnimationPool.
 */
#include <gtest/gtest.h>

#include "SpriterFixture.h"
#include "client/spriter/AnimationPool.h"

using namespace spriter_test;
using spriter::AnimationSet;

namespace {

// One animation with one timeline whose keys carry the given object or bone elements.
std::string oneTimeline(const std::string& keys, const std::string& attrs = R"(length="1000")") {
    // The mainline is fixed to a single key that refers to key 0 of timeline 0. `attrs` goes into
    // the animation tag as it is, so a caller who passes it replaces the default length too.
    return scml(
        R"(<entity id="0" name="e"><animation id="3" name="a" )" + attrs +
        R"(><mainline><key id="0" time="0"><object_ref id="0" timeline="0" key="0" z_index="4"/></key></mainline>
      <timeline id="0">)" +
        keys + "</timeline></animation></entity>");
}

}  // namespace

// The expected angle is the negated one, brought into the range above -180 up to 180: 270 becomes
// -270 and then 90, 359 becomes -359 and then 1. Both ends of a half turn come out as 180, so -180
// does not appear.
TEST(AnimationSet, AnglesTurnClockwiseIntoHalfTurns) {
    struct Case {
        double spriter, expected;
    };
    for (auto c :
         {Case{0, 0}, Case{90, -90}, Case{180, 180}, Case{270, 90}, Case{359, 1}, Case{45.5, -45.5}}) {
        auto map =
            AnimationSet::convert(*parse(oneTimeline(R"(<key id="0"><object folder="0" file="0" angle=")" +
                                                     std::to_string(c.spriter) + R"("/></key>)")));
        EXPECT_DOUBLE_EQ(map->at("a")->timelineList[0]->keys[0]->angle, c.expected) << c.spriter;
    }
}

TEST(AnimationSet, ReadsPlacementPiecesAndPixelPivots) {
    auto map = AnimationSet::convert(*parse(scml(R"(
<folder id="3"><file id="7" name="/arms/left.part.png" width="33" height="40"/></folder>
<entity id="0" name="e"><animation id="3" name="a" length="800" looping="false">
  <mainline><key id="2" time="0"><object_ref id="5" timeline="0" key="1" z_index="4"/><bone_ref id="0"/></key></mainline>
  <timeline id="0">
    <key id="0" time="0" spin="-1"><object folder="3" file="7" x="1.5" y="-2" angle="10" scale_x="2" scale_y="0.5" a="0.25" pivot_x="0.5" pivot_y="0.25"/></key>
    <key id="1" time="300"><object folder="3" file="7"/></key>
    <key id="2" time="400"><object folder="3" file="9" pivot_x="0.5"/></key>
  </timeline>
</animation></entity>)")));
    const auto& a = *map->at("a");
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(a.length, 800);
    EXPECT_FALSE(a.looping);
    const auto& keys = a.timelineList[0]->keys;
    ASSERT_EQ(keys.size(), 3u);
    const auto& k = *keys[0];
    EXPECT_EQ(k.spin, -1);
    // The leading slash and the whole ".part.png" are gone from "/arms/left.part.png", while the
    // folder part stays in the name.
    EXPECT_EQ(k.pieceName, "arms/left");
    EXPECT_DOUBLE_EQ(k.x, 1.5);
    // The y value keeps its sign here, although the angle below is negated.
    EXPECT_DOUBLE_EQ(k.y, -2);
    EXPECT_DOUBLE_EQ(k.angle, -10);
    EXPECT_DOUBLE_EQ(k.scaleX, 2);
    EXPECT_DOUBLE_EQ(k.scaleY, 0.5);
    EXPECT_DOUBLE_EQ(k.alpha, 0.25);
    EXPECT_EQ(k.pixelPivotX, 16);  // 33 x 0.5 cut towards zero
    // Spriter measures pivot_y from the bottom edge and the pixel pivot counts from the top, hence
    // one minus the fraction.
    EXPECT_EQ(k.pixelPivotY, 30);  // 40 x (1 - 0.25)
    // Missing attributes: position and angle 0, alpha and scales 1, pivot (0, 1).
    const auto& d = *keys[1];
    EXPECT_EQ(d.time, 300);
    EXPECT_DOUBLE_EQ(d.x + d.y + d.angle, 0);
    EXPECT_DOUBLE_EQ(d.alpha, 1);
    EXPECT_DOUBLE_EQ(d.scaleX * d.scaleY, 1);
    EXPECT_DOUBLE_EQ(d.pivotX, 0);
    EXPECT_DOUBLE_EQ(d.pivotY, 1);
    // The default pivot_y of 1 is the top edge: 40 x (1 - 1) = 0.
    EXPECT_EQ(d.pixelPivotY, 0);
    // A file that is not in its folder: no piece, zero pixel pivots, the fractions kept.
    EXPECT_EQ(keys[2]->pieceName, "");
    EXPECT_EQ(keys[2]->pixelPivotX, 0);
    EXPECT_DOUBLE_EQ(keys[2]->pivotX, 0.5);
    // Mainline references; bone references are not read.
    const auto& main = *a.mainline->keys[0];
    ASSERT_EQ(main.refs->size(), 1u);
    EXPECT_EQ((*main.refs)[0]->id, 5);
    EXPECT_EQ((*main.refs)[0]->key, 1);
    EXPECT_EQ((*main.refs)[0]->zIndex, 4);
}

TEST(AnimationSet, KeysWithoutAFileAreLeftOut) {
    // The four keys are a bone alone, an object without a file, an empty key, and an object with a
    // file next to a bone. Only the last one is kept, and its piece comes from the object's file
    // 1, not from the bone's file 0.
    auto map = AnimationSet::convert(*parse(oneTimeline(R"(
    <key id="0" time="0"><bone x="1" y="2" angle="3"/></key>
    <key id="1" time="10"><object x="1"/></key>
    <key id="2" time="20"></key>
    <key id="3" time="30"><object folder="0" file="1"/><bone file="0"/></key>)")));
    const auto& keys = map->at("a")->timelineList[0]->keys;
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]->time, 30);
    EXPECT_EQ(keys[0]->pieceName, "p/b");

    auto bones = AnimationSet::convert(*parse(oneTimeline(R"(<key id="0"><bone/></key>)")));
    // The timeline stays in the list with no keys at all, so a reader must check for that before
    // taking the first key.
    EXPECT_TRUE(bones->at("a")->timelineList[0]->keys.empty());
}

// The comparison is exact and case-sensitive. Any other text among these cases, even "TRUE" or
// "1", makes the animation play once.
TEST(AnimationSet, LoopingOnlyWhenMissingOrExactlyTrue) {
    struct Case {
        const char* attr;
        bool loops;
    };
    for (auto c : {Case{"", true}, Case{R"(looping="true")", true}, Case{R"(looping="false")", false},
                   Case{R"(looping="TRUE")", false}, Case{R"(looping="1")", false}}) {
        auto map =
            AnimationSet::convert(*parse(oneTimeline(R"(<key id="0"><object folder="0" file="0"/></key>)",
                                                     std::string(R"(length="1000" )") + c.attr)));
        EXPECT_EQ(map->at("a")->looping, c.loops) << c.attr;
    }
}

TEST(AnimationSet, LoopingAnimationsGetAClosingKeyAtTheirLength) {
    // Builds a mainline with keys of id 4 at time 0 and id 7 at `lastTime`, in an animation 1000
    // long, and returns the converted keys.
    auto keysOf = [](const std::string& looping, const std::string& lastTime) {
        auto map =
            AnimationSet::convert(*parse(scml(R"(<entity id="0"><animation id="0" name="a" length="1000" )" +
                                              looping + R"(><mainline>
            <key id="4" time="0"><object_ref id="0" timeline="0" key="0"/></key>
            <key id="7" time=")" + lastTime + R"("><object_ref id="0" timeline="0" key="0"/></key></mainline>
            <timeline id="0"><key id="0"><object folder="0" file="0"/></key></timeline></animation></entity>)")));
        return map->at("a")->mainline->keys;
    };
    auto keys = keysOf("", "500");
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2]->time, 1000);
    // One more than the last key's id: 7 + 1.
    EXPECT_EQ(keys[2]->id, 8);
    // This compares pointers, so a change made through one key's list would show in the other as
    // well.
    EXPECT_EQ(keys[2]->refs, keys[0]->refs);  // the first key's list itself
    // A last key already at the length closes the loop itself, and an animation that does not loop
    // needs no closing key.
    EXPECT_EQ(keysOf("", "1000").size(), 2u);
    EXPECT_EQ(keysOf(R"(looping="false")", "500").size(), 2u);

    auto empty =
        AnimationSet::convert(*parse(scml(R"(<entity><animation name="a" length="100"/></entity>)")));
    // Without a mainline element the record still has a mainline object. It loops, but with no
    // first key to take a list from, no closing key is added.
    EXPECT_TRUE(empty->at("a")->mainline->keys.empty());
}

TEST(AnimationSet, LaterAnimationsOfTheSameNameWinAcrossEntities) {
    auto map = AnimationSet::convert(*parse(scml(R"(
      <entity id="0"><animation id="1" name="idle" length="100"/><animation id="2" name="run" length="100"/></entity>
      <entity id="1"><animation id="9" name="idle" length="300"/></entity>)")));
    // "run" and one "idle": the map is keyed by name alone, so the second entity's record of 300
    // replaces the first one's of 100.
    ASSERT_EQ(map->size(), 2u);
    EXPECT_EQ(map->at("idle")->id, 9);
    EXPECT_EQ(map->at("idle")->length, 300);
}

TEST(AnimationSet, TheSameDocumentTextGivesTheSameRecords) {
    // The pool is shared by the whole process; clearing it makes the count at the end cover this
    // test only.
    spriter::AnimationPool::instance()->clear();
    const std::string text = scml(walk(""));
    auto first = AnimationSet::generateXML(*parse(text));
    // Parsed a second time, so the two documents are separate objects and only their text can
    // match.
    auto second = AnimationSet::generateXML(*parse(text));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->at("walk"), second->at("walk"));
    EXPECT_NE(AnimationSet::generateXML(*parse(scml(walk(R"( looping="false")")))), first);
    // Three calls but two entries, since the changed looping attribute makes a different text.
    EXPECT_EQ(spriter::AnimationPool::instance()->pool().size(), 2u);
}
