/*
 * Checks that animation records survive being stored as AMF3. SCML text is converted to records,
 * SpriterAliases::toValue turns them into a value, and Amf3Writer encodes that with the alias
 * registry. Reading with the same registry must give equal records. This is done once in memory
 * and once through a file that the asset manager loads and a clip plays; the last test passes in
 * values that hold no animations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SpriterFixture.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/core/SpriterAliases.h"
#include "engine/assets/AssetManager.h"
#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"

using namespace spriter_test;
using spriter::core::AnimationMap;
using spriter::core::SpriterAliases;

namespace {

// Compares the content of two maps, not their pointers, since decoding makes new objects. The size
// checks are ASSERTs because the loops index both sides together. They leave only this function,
// so the calling test goes on after a failure.
void expectSame(const AnimationMap& want, const AnimationMap& got) {
    ASSERT_EQ(want.size(), got.size());
    for (const auto& [name, a] : want) {
        ASSERT_TRUE(got.count(name)) << name;
        const auto& b = *got.at(name);
        EXPECT_EQ(a->name, b.name);
        EXPECT_EQ(a->id, b.id);
        EXPECT_EQ(a->length, b.length);
        EXPECT_EQ(a->looping, b.looping);
        ASSERT_EQ(a->timelineList.size(), b.timelineList.size());
        for (std::size_t t = 0; t < a->timelineList.size(); ++t) {
            const auto& ta = *a->timelineList[t];
            const auto& tb = *b.timelineList[t];
            EXPECT_EQ(ta.id, tb.id);
            ASSERT_EQ(ta.keys.size(), tb.keys.size());
            for (std::size_t k = 0; k < ta.keys.size(); ++k) {
                const auto &x = *ta.keys[k], &y = *tb.keys[k];
                EXPECT_EQ(std::tie(x.id, x.time, x.spin, x.pieceName, x.pixelPivotX, x.pixelPivotY),
                          std::tie(y.id, y.time, y.spin, y.pieceName, y.pixelPivotX, y.pixelPivotY));
                // The numbers may be compared exactly, because AMF3 stores a double with all its
                // 64 bits.
                EXPECT_EQ(std::tie(x.x, x.y, x.pivotX, x.pivotY, x.scaleX, x.scaleY, x.angle, x.alpha),
                          std::tie(y.x, y.y, y.pivotX, y.pivotY, y.scaleX, y.scaleY, y.angle, y.alpha));
            }
        }
        const auto& ka = a->mainline->keys;
        const auto& kb = b.mainline->keys;
        ASSERT_EQ(ka.size(), kb.size());
        for (std::size_t k = 0; k < ka.size(); ++k) {
            EXPECT_EQ(ka[k]->id, kb[k]->id);
            EXPECT_EQ(ka[k]->time, kb[k]->time);
            ASSERT_EQ(ka[k]->refs->size(), kb[k]->refs->size());
            for (std::size_t r = 0; r < ka[k]->refs->size(); ++r) {
                const auto &x = *(*ka[k]->refs)[r], &y = *(*kb[k]->refs)[r];
                EXPECT_EQ(std::tie(x.id, x.timeline, x.key, x.zIndex),
                          std::tie(y.id, y.timeline, y.key, y.zIndex));
            }
        }
    }
}

}  // namespace

TEST(PreParsed, RecordsWrittenWithTheAliasesReadBackAsTheScmlRecords) {
    // Animations of the same name replace each other, so the second copy is renamed from "walk" to
    // "once". The position is searched in the plain text but used in the one with the attribute;
    // this works as long as the name stands before the attribute.
    auto scmlMap = spriter::AnimationSet::convert(
        *parse(scml(walk("") + walk(R"( looping="false")").replace(walk("").find("walk"), 4, "once"))));
    ASSERT_EQ(scmlMap->size(), 2u);
    const auto bytes =
        engine::Amf3Writer::encode(SpriterAliases::toValue(*scmlMap), SpriterAliases::registry().get());
    // The records go under their aliases, as the pre-parsed assets carry them.
    const std::string text(bytes.begin(), bytes.end());
    // AMF3 writes class names as plain UTF-8, so they can be searched for directly in the bytes.
    for (const char* alias :
         {"spriter.core.Animation", "spriter.core.ChildReference", "spriter.core.Mainline",
          "spriter.core.MainlineKey", "spriter.core.Timeline", "spriter.core.TimelineKey"})
        EXPECT_NE(text.find(alias), std::string::npos) << alias;

    const auto value = engine::Amf3Reader::decode(bytes, SpriterAliases::registry().get());
    auto decoded = SpriterAliases::toAnimationMap(value);
    ASSERT_TRUE(decoded);
    expectSame(*scmlMap, *decoded);
    // The closing key's list is written once and read back shared.
    const auto& keys = decoded->at("walk")->mainline->keys;
    // The animation's own two keys and the closing one at its length of 1000.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2]->time, 1000);
}

TEST(PreParsed, AnAmfAssetServesTheSameAnimationData) {
    const auto dir = std::filesystem::temp_directory_path() / "spriter_preparsed_test";
    std::filesystem::create_directories(dir);
    auto scmlMap = spriter::AnimationSet::convert(*parse(scml(walk(""))));
    const auto bytes =
        engine::Amf3Writer::encode(SpriterAliases::toValue(*scmlMap), SpriterAliases::registry().get());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is queued. Binary mode keeps the bytes from being altered as line ends on Windows.
    std::ofstream(dir / "walker.amf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto assets = engine::AssetManager::create();
    // Set before the load, since the file is decoded during it and its aliases must be known by
    // then.
    assets->setAmf3ClassRegistry(SpriterAliases::registry());
    assets->enqueue((dir / "walker.amf").string());
    bool done = false;
    // The callback reports progress from 0 to 1, and the loop below polls until it reaches 1 or
    // 100 rounds have passed.
    assets->loadQueue([&](double r) { done = r >= 1; });
    for (int i = 0; i < 100 && !done; ++i) assets->poll();
    ASSERT_TRUE(done);
    // The asset goes by its file name without the extension.
    auto data = spriter::AnimationCreator::getAnimationData("walker", *assets);
    ASSERT_TRUE(data);
    expectSame(*scmlMap, *data);
    // The same records play: half way to the second key, piece a is at x 50.
    auto clip = std::make_shared<spriter::SpriterClip>(data, atlas());
    clip->play("walk");
    clip->update(250);
    // The image is looked up by its timeline's id, given as text.
    ASSERT_TRUE(clip->imageOfTimeline("0"));
    EXPECT_FLOAT_EQ(clip->imageOfTimeline("0")->x(), 50);
    std::filesystem::remove_all(dir);
}

// A plain number gives null, while an object whose entries are no animations gives a map with
// nothing in it. A caller must therefore expect both null and empty.
TEST(PreParsed, ValuesThatAreNoAnimationMapGiveNone) {
    EXPECT_FALSE(SpriterAliases::toAnimationMap(engine::Value(3)));
    auto v = engine::Value::object();
    v["x"] = engine::Value("text");
    auto map = SpriterAliases::toAnimationMap(v);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->empty());
}
