/*
 * Checks the general helpers for stepping through lists, numbers, geometry, colours, sorting,
 * placing display objects, shaking, freezing animations and copying values, and then the colour
 * matrix filter. The display tests build small trees of quads and sprites without a window. Time
 * moves only where a test advances the stage itself. The animation test also needs a juggler
 * attached to the static view runtime, and detaches it at the end.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "client/com/utils/FilterUtils.h"
#include "client/com/utils/ObjectUtil.h"
#include "client/com/view/ViewRuntime.h"
#include "client/spriter/AnimationSet.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/Juggler.h"
#include "engine/codec/Amf3ClassRegistry.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

using com::utils::ObjectUtil;

TEST(ObjectUtil, NextAndPrevWrapOnlyWithLoop) {
    const std::vector<int> o{1, 2, 3, 4};
    EXPECT_EQ(ObjectUtil::next(4, o), 1);
    EXPECT_EQ(ObjectUtil::next(4, o, false), 4);
    // A value that is not in the list behaves like index -1. The step forward lands on index 0, so
    // 1; the step back gives -2, which wraps in a list of four to index 2, so 3. Without the loop
    // the step back stops at the first element.
    EXPECT_EQ(ObjectUtil::next(9, o), 1);
    EXPECT_EQ(ObjectUtil::prev(1, o), 4);
    EXPECT_EQ(ObjectUtil::prev(1, o, false), 1);
    EXPECT_EQ(ObjectUtil::prev(9, o), 3);
    EXPECT_EQ(ObjectUtil::prev(9, o, false), 1);
    EXPECT_EQ(ObjectUtil::swap(1, 1, 2), 2);
}

TEST(ObjectUtil, NumbersAndGeometry) {
    // The bounds are passed with the higher one first.
    EXPECT_DOUBLE_EQ(ObjectUtil::clamp(5, 10, 0), 5);
    EXPECT_DOUBLE_EQ(ObjectUtil::clamp(15, 10, 0), 10);
    // Angles grow counterclockwise as seen on the screen, where y runs downwards: a point above is
    // at 90, one to the lower right at 315.
    EXPECT_NEAR(ObjectUtil::angle(0, 0, 0, -1), 90, 1e-9);
    EXPECT_NEAR(ObjectUtil::angle(0, 0, -1, 0), 180, 1e-9);
    EXPECT_NEAR(ObjectUtil::angle(0, 0, 1, 1), 315, 1e-9);
    EXPECT_EQ(ObjectUtil::sign(-3), -1);
    // NaN is neither above nor below zero, so it has to come out as 0 rather than as NaN.
    EXPECT_EQ(ObjectUtil::sign(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(ObjectUtil::distanceRects(0, 0, 10, 10, 5, 5, 10, 10), 0);
    // The second rectangle starts at y 20 and the first ends at 10, which leaves a gap of 10.
    EXPECT_DOUBLE_EQ(ObjectUtil::distanceRects(0, 0, 10, 10, 5, 20, 10, 10), 10);  // spans overlap on x
    // The gaps are 13 - 10 = 3 and 14 - 10 = 4, so the distance is 5.
    EXPECT_DOUBLE_EQ(ObjectUtil::distanceRects(0, 0, 10, 10, 13, 14, 5, 5), 5);    // corner to corner
    EXPECT_DOUBLE_EQ(ObjectUtil::distanceRectPoint(5, 5, 0, 0, 10, 10), 0);
    // A press drags off only past the margin, on any side.
    const engine::Rectangle box{10, 20, 30, 40};
    // The box spans 10 to 40 by 20 to 60. With the margin of 5 that becomes 5 to 45 by 15 to 65,
    // and the limits themselves still count as inside: (5, 15) and (45, 65) are not beyond.
    const struct {
        float x, y;
        bool beyond;
    } drags[] = {{5, 15, false},    {45, 65, false},   {4.9f, 30, true},
                 {20, 65.1f, true}, {45.1f, 30, true}, {20, 14.9f, true}};
    for (const auto& d : drags)
        EXPECT_EQ(ObjectUtil::beyond(box, d.x, d.y, 5), d.beyond) << d.x << ", " << d.y;
    // 20 lies at twice the input range 0 to 10 and would map to 200; the result is held at 100.
    EXPECT_DOUBLE_EQ(ObjectUtil::scaleClamp(20, 0, 10, 0, 100), 100);
    EXPECT_EQ(ObjectUtil::getColorRGB(0x12, 0x34, 0x56), 0x123456u);
    EXPECT_EQ(ObjectUtil::getColorHSV(0, 1, 1), 0xff0000u);
    EXPECT_EQ(ObjectUtil::getColorHSV(1.0 / 3, 1, 1), 0x00ff00u);
    // The middle of each sixth of the wheel, a negative hue as the first.
    const std::uint32_t sixths[] = {0xff7f00, 0x7fff00, 0x00ff7f, 0x007fff, 0x7f00ff, 0xff007f};
    // The hue is a fraction of a full turn. For k = 1 it is 90.5 of 360 degrees, between yellow
    // and green, hence 0x7fff00.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(ObjectUtil::getColorHSV((30.5 + 60 * k) / 360, 1, 1), sixths[k]) << k;
    // The sign is dropped, not wrapped around. Wrapping would give 329.5 degrees, in the last
    // sixth, where 0xff007f is expected.
    EXPECT_EQ(ObjectUtil::getColorHSV(-30.5 / 360, 1, 1), 0xff7f00u);
    EXPECT_EQ(ObjectUtil::getGreen(0x123456), 0x34u);
    engine::Quad q(10, 10, engine::Color::fromRGB(0));
    ObjectUtil::angleXY(q, 90, 10);
    EXPECT_NEAR(q.x(), 0, 1e-5);
    EXPECT_NEAR(q.y(), -10, 1e-5);  // 90 is up on the screen
}

TEST(ObjectUtil, QuicksortByProperty) {
    struct Unit {
        double y;
        int id;
    };
    std::vector<Unit> units{{3, 0}, {1, 1}, {2, 2}};
    // Sorts by the member that the pointer names, ascending by default: y 1, 2, 3 brings the ids
    // to 1, 2, 0.
    ObjectUtil::sortBy(units, &Unit::y);
    EXPECT_EQ(units[0].id, 1);
    EXPECT_EQ(units[2].id, 0);
    ObjectUtil::sortBy(units, &Unit::y, false);
    EXPECT_EQ(units[0].id, 0);
    EXPECT_EQ(units[2].id, 1);
    std::vector<int> n{5, 3, 9, 1, 5, 0};
    ObjectUtil::sort(n);
    EXPECT_EQ(n, (std::vector<int>{0, 1, 3, 5, 5, 9}));
    std::vector<int> empty;
    // With no element there is no pivot to read; the call just has to return.
    ObjectUtil::sort(empty);
    std::vector<int> s{1, 2, 3, 4, 5, 6};
    ObjectUtil::shuffle(s);
    // The shuffled order is not predictable, so the list is sorted again to show that no element
    // was lost or doubled.
    ObjectUtil::sort(s);
    EXPECT_EQ(s, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ObjectUtil, PlacingObjects) {
    auto ref = std::make_shared<engine::Quad>(100, 50, engine::Color::fromRGB(0));
    ref->setPosition(10, 20);
    auto t = std::make_shared<engine::Quad>(21, 10, engine::Color::fromRGB(0));
    // Centres within the reference and adds its position: 10 + (100 - 21) / 2 = 49.5 and 20 + (50
    // - 10) / 2 = 40.
    ObjectUtil::setToCenter(*ref, *t);
    EXPECT_FLOAT_EQ(t->x(), 49.5f);
    EXPECT_FLOAT_EQ(t->y(), 40);
    // Leaves out the reference's position and cuts the half: (100 - 21) / 2 = 39.5 becomes 39.
    // This suits an object whose origin is that of the reference.
    ObjectUtil::setToTargetCenter(*ref, *t);
    EXPECT_FLOAT_EQ(t->x(), 39);
    EXPECT_FLOAT_EQ(t->y(), 20);
    // Aligns the right and bottom edges: 10 + 100 - 21 = 89 and 20 + 50 - 10 = 60.
    ObjectUtil::setToRightBottom(*ref, *t);
    EXPECT_FLOAT_EQ(t->x(), 89);
    EXPECT_FLOAT_EQ(t->y(), 60);
    // The number is the new width, not a factor; the height follows in proportion.
    ObjectUtil::setScale(*ref, 200);
    EXPECT_FLOAT_EQ(ref->width(), 200);
    EXPECT_FLOAT_EQ(ref->height(), 100);

    engine::Sprite box;
    auto inner = std::make_shared<engine::Sprite>();
    inner->addChild(std::make_shared<engine::Quad>(1, 1, engine::Color::fromRGB(0)));
    box.addChild(std::make_shared<engine::Quad>(1, 1, engine::Color::fromRGB(0)));
    box.addChild(inner);
    EXPECT_EQ(ObjectUtil::getDeth(*inner), 1);
    // With true the removal goes down the tree, so the nested sprite loses its quad as well.
    ObjectUtil::removeAllChildren(box, true);
    EXPECT_EQ(box.numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    // Disabling does two things, blocking touches and putting a filter on the object. Enabling
    // must take the filter off again.
    ObjectUtil::setEnbled(*t, false);
    EXPECT_FALSE(t->touchable());
    EXPECT_TRUE(t->filter());
    ObjectUtil::setEnbled(*t, true);
    EXPECT_FALSE(t->filter());
}

TEST(ObjectUtil, ShakeMovesWithinTheDistanceThenRestores) {
    engine::Stage stage(100, 100);
    auto box = std::make_shared<engine::Quad>(10, 10, engine::Color::fromRGB(0));
    box->setPosition(20.7f, 30.2f);
    stage.addChild(box);
    ObjectUtil::shakeObj(box, 0.5, 6, 4);
    // Were this call accepted, its distance of 40 could break the limit of 4 checked below, and
    // its 5 seconds would outlast the test.
    ObjectUtil::shakeObj(box, 5, 6, 40);  // already shaking: ignored
    // Ten steps of 0.05 add up to the 0.5 seconds asked for. The shake swings around 20 and 30,
    // the start position cut to whole pixels.
    for (int i = 0; i < 10; ++i) {
        stage.advanceTime(0.05);
        EXPECT_LE(std::abs(box->x() - 20), 4.0f);
        EXPECT_LE(std::abs(box->y() - 30), 4.0f);
    }
    stage.advanceTime(0.05);  // past the time
    // The box ends on the cut position, not on 20.7 and 30.2, and the frame listener is gone, so
    // the effect costs nothing afterwards.
    EXPECT_FLOAT_EQ(box->x(), 20);
    EXPECT_FLOAT_EQ(box->y(), 30);
    EXPECT_FALSE(box->hasEventListener(engine::Event::ENTER_FRAME));
}

TEST(ObjectUtil, StopAnimationFreezesEveryRunningClipUnderAContainer) {
    engine::Juggler juggler;
    // stopAnimation is not handed a juggler, so the runtime must know this one before the call.
    com::view::ViewRuntime::attach(&juggler, nullptr);
    pugi::xml_document doc;
    doc.load_string(
        R"(<spriter_data><entity><animation name="a" length="100"><mainline><key time="0"/></mainline></animation></entity></spriter_data>)");
    auto map = spriter::AnimationSet::convert(doc);
    auto make = [&] { return std::make_shared<spriter::SpriterClip>(map, nullptr); };
    auto town = std::make_shared<engine::Sprite>();
    auto running = make(), nested = make(), idle = make();
    auto house = std::make_shared<engine::Sprite>();
    house->addChild(nested);
    town->addChild(running);
    town->addChild(house);
    // This clip is in the tree but not in the juggler. It must not be collected, or resuming would
    // start a clip that was not running before.
    town->addChild(idle);
    juggler.add(running);
    juggler.add(nested);
    std::vector<engine::Ptr<engine::IAnimatable>> frozen;
    ObjectUtil::stopAnimation(frozen, *town);
    ASSERT_EQ(frozen.size(), 2u);
    // The clip is cast to the interface first so that both sides compare as the same pointer type.
    EXPECT_EQ(frozen[0].get(), static_cast<engine::IAnimatable*>(running.get()));
    EXPECT_EQ(juggler.size(), 0u);
    // Empties the list after putting the clips back, so the same list can serve for the next
    // freeze.
    ObjectUtil::resumeAnimation(frozen);
    EXPECT_TRUE(frozen.empty());
    EXPECT_TRUE(juggler.contains(running.get()));
    EXPECT_TRUE(juggler.contains(nested.get()));
    EXPECT_FALSE(juggler.contains(idle.get()));
    // The juggler is local to this test, and the static runtime must not keep its address.
    com::view::ViewRuntime::detach();
}

TEST(ObjectUtil, ListingAndDeepCopies) {
    auto v = engine::Value::object();
    v["a"] = 1;
    auto inner = engine::Value::object();
    inner["b"] = "x";
    v["o"] = inner;
    // Nested objects are indented by one tab and closed by a brace on a line of its own.
    EXPECT_EQ(ObjectUtil::deepObjectToString(v), "[a] => 1\n[o] => [object Object] {\n\t[b] => x\n}\n");
    auto copy = ObjectUtil::clone(v);
    EXPECT_FALSE(copy.sameNode(v));
    // A shallow copy would pass the check on the outer node and fail here.
    EXPECT_FALSE(copy["o"].sameNode(inner));
    EXPECT_EQ(copy["o"]["b"].asString(), "x");

    auto item = engine::Value::object("game.data.Item");
    item["inner"] = inner;
    auto same = ObjectUtil::baseClone(item);
    EXPECT_EQ(same.asObject().className, "game.data.Item");
    // The class name is kept and the nested object is still a copy: the change must not show in
    // inner.
    same["inner"]["b"] = "changed";
    EXPECT_EQ(inner["b"].asString(), "x");
    EXPECT_TRUE(ObjectUtil::isString(inner["b"]));
    EXPECT_TRUE(ObjectUtil::isNumber(v["a"]));
    EXPECT_FALSE(ObjectUtil::isBoolean(v["a"]));
}

TEST(FilterUtils, ColorMatrixReplacesTheFilterAndSetsAlpha) {
    engine::Quad q(4, 4, engine::Color::fromRGB(0));
    // Without adjustments the matrix is the identity up to rounding, hence the tolerance.
    auto none = com::utils::FilterUtils::colorMatrixFilter(q);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_NEAR(none.m[i], engine::ColorMatrix::identity().m[i], 1e-5) << i;
    auto tint = com::utils::FilterUtils::colorMatrixFilter(q, -25, 25, 96, -30, 1);
    ASSERT_TRUE(q.filter());
    EXPECT_EQ(*q.filter(), tint);
    EXPECT_NE(tint, engine::ColorMatrix::identity());
    // The last argument goes to the object's alpha.
    com::utils::FilterUtils::colorMatrixFilter(q, 0, 0, 0, 0, 0.5);
    EXPECT_FLOAT_EQ(q.alpha(), 0.5f);
}
