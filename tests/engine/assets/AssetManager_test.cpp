/*
 * Loads small generated files through AssetManager and checks what it serves by name, what it
 * reports and when. The fixture writes a fresh folder tree for each test. A test enqueues paths,
 * calls loadQueue and then polls until isLoading turns false; the loading happens in those polls,
 * a slice at a time, with progress passed to the callback. Failures arrive through the error
 * callback with the path of the file, while the remaining files still load. Options such as shared
 * pages, text page rows and overrides are set before the load they affect.
 */
#include "engine/assets/AssetManager.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AssetFiles.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"

using namespace engine;

namespace {

// Builds a silent mono 16-bit PCM WAV file in memory. At 8000 samples a second each millisecond
// takes 16 bytes, so 120 ms gives 1920 data bytes.
std::string wavBytes(int ms) {
    const std::uint32_t rate = 8000, data = rate * 2 * static_cast<std::uint32_t>(ms) / 1000;
    std::string b = "RIFF";
    // WAV numbers are little-endian, so the lowest byte goes first whatever the byte order of the
    // machine.
    auto p32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto p16 = [&](std::uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    // The RIFF size leaves out the first 8 bytes of the file: 44 header bytes less 8 is 36, plus
    // the samples.
    p32(36 + data);
    b += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame, bits per sample. The order is fixed by the format.
    p32(16);
    p16(1);
    p16(1);
    p32(rate);
    p32(rate * 2);
    p16(2);
    p16(16);
    b += "data";
    p32(data);
    b.append(data, '\0');
    return b;
}

// btn_b stands before btn_a on purpose of the sorting check: getTextureNames has to return them in
// name order, not file order.
const char* kAtlasXml = R"(<TextureAtlas imagePath="ui.png">
  <SubTexture name="btn_b" x="0" y="0" width="8" height="8"/>
  <SubTexture name="btn_a" x="8" y="0" width="8" height="8"/>
</TextureAtlas>)";
// Shares the btn_ prefix with the other atlas, so a prefix lookup has to gather names from both.
const char* kIconsXml = R"(<TextureAtlas imagePath="icons.png">
  <SubTexture name="btn_c" x="0" y="0" width="4" height="4"/>
  <SubTexture name="icon" x="4" y="0" width="4" height="4"/>
</TextureAtlas>)";

struct Errors {
    std::vector<std::pair<std::string, std::string>> list;
    // The returned function keeps a pointer to this object, so the object must stay in place for
    // as long as the manager may report errors.
    AssetManager::ErrorFn fn() {
        return [this](const std::string& p, const std::string& m) { list.emplace_back(p, m); };
    }
};

class AssetManagerTest : public ::testing::Test {
protected:
    testfiles::TempDir dir{"manager"};
    Ptr<AudioEngine> audio = AudioEngine::create(AudioEngine::Driver::Silent);
    // Members are initialised in the order they are declared, so audio has to stand above the
    // manager that receives it.
    Ptr<AssetManager> assets = AssetManager::create(audio);
    Errors errors;
    std::vector<double> progress;

    // Lays out nine visible files of different kinds plus one dot file. Tests rely on that count
    // and on the exact image sizes and text lengths.
    void SetUp() override {
        assets->setOnError(errors.fn());
        testfiles::writePng(dir / "pack/ui/ui.png", 32, 16);
        testfiles::writeText(dir / "pack/ui/ui.xml", kAtlasXml);
        testfiles::writePng(dir / "pack/ui/sub/icons.png", 8, 4);
        testfiles::writeText(dir / "pack/ui/sub/icons.xml", kIconsXml);
        testfiles::writePng(dir / "pack/other/logo.png", 5, 3);
        testfiles::writeText(dir / "pack/other/config.xml", "<root><isWarPass>true</isWarPass></root>");
        testfiles::writeText(dir / "pack/other/notes.txt", "hello");
        testfiles::writeText(dir / "pack/data/bundle.dat", std::string("\x01\x02\x03", 3));
        testfiles::writeText(dir / "pack/sound/click.wav", wavBytes(120));
        testfiles::writeText(dir / "pack/ui/.hidden", "x");
    }

    // Polls until the load reports 1; returns the number of polls.
    int loadAll(int limit = 1000) {
        // Clearing first means progress describes only the latest load when a test loads more than
        // once.
        progress.clear();
        assets->loadQueue([this](double p) { progress.push_back(p); });
        int polls = 0;
        // The limit keeps a load that never finishes from hanging the test run.
        while (assets->isLoading() && polls < limit) {
            assets->poll();
            ++polls;
        }
        return polls;
    }
};

TEST_F(AssetManagerTest, ProgressRisesOverSeveralPollsAndEndsAtOne) {
    assets->enqueue(dir / "pack");
    EXPECT_EQ(assets->numQueuedAssets(), 9u);  // the dot file is left out
    // The one-second budget is far more than these small files need, so the limit of two files is
    // what ends a slice.
    assets->setSliceBudget(std::chrono::milliseconds(1000), 2);
    const int polls = loadAll();
    EXPECT_EQ(polls, 6);  // five slices of at most two files, then the finishing slice
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0);
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_GT(progress[i], 0.0);
        EXPECT_LE(progress[i], 1.0);
        if (i > 0) {
            EXPECT_GT(progress[i], progress[i - 1]);
        }
    }
    // The final 1.0 is a completion signal, so it must arrive exactly once.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_TRUE(errors.list.empty());
}

TEST_F(AssetManagerTest, TwoFilesNeverLoadInOneCall) {
    assets->enqueue(dir / "pack/other/notes.txt");
    assets->enqueue(dir / "pack/data/bundle.dat");
    assets->loadQueue([this](double p) { progress.push_back(p); });
    assets->poll();
    // No slice settings are given here: even with the defaults, two tiny files take more than one
    // poll.
    EXPECT_TRUE(assets->isLoading());
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_LT(progress[0], 1.0);
    while (assets->isLoading()) assets->poll();
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(AssetManagerTest, EmptyQueueReportsOneOnTheNextPoll) {
    assets->loadQueue([this](double p) { progress.push_back(p); });
    // loadQueue does not call back by itself, even with nothing to do; the report waits for the
    // next poll.
    EXPECT_TRUE(progress.empty());
    assets->poll();
    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_FALSE(assets->isLoading());
}

TEST_F(AssetManagerTest, ServesEveryKindByFileName) {
    // This decoder returns just the byte count, so the five characters written below must come
    // back as the int 5.
    assets->registerObjectDecoder("amf", [](std::span<const std::uint8_t> b, const std::string&) {
        return std::any(static_cast<int>(b.size()));
    });
    testfiles::writeText(dir / "pack/anim/hero.amf", "12345");
    assets->enqueue(dir / "pack");
    loadAll();
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(errors.list.empty()) << errors.list.front().first << ": " << errors.list.front().second;

    auto logo = assets->getTexture("logo");
    ASSERT_TRUE(logo);
    EXPECT_FLOAT_EQ(logo->width(), 5);
    auto atlas = assets->getTextureAtlas("ui");
    ASSERT_TRUE(atlas);
    // These compare pointers: a lookup by region name returns the very texture the atlas holds.
    EXPECT_EQ(assets->getTexture("btn_a"), atlas->getTexture("btn_a"));
    EXPECT_EQ(assets->getTexture("icon"), assets->getTextureAtlas("icons")->getTexture("icon"));
    EXPECT_EQ(assets->getTexture("ui"), nullptr) << "an atlas image is served as its atlas";
    EXPECT_EQ(assets->getTextureNames("btn_"), (std::vector<std::string>{"btn_a", "btn_b", "btn_c"}));
    auto btns = assets->getTextures("btn_");
    ASSERT_EQ(btns.size(), 3u);
    // getTextures follows the same name order as getTextureNames, so the third entry is btn_c from
    // the second atlas.
    EXPECT_EQ(btns[2], assets->getTexture("btn_c"));

    auto sound = assets->getSound("click");
    ASSERT_TRUE(sound);
    EXPECT_DOUBLE_EQ(sound->length(), 120);
    auto config = assets->getXml("config");
    ASSERT_TRUE(config);
    EXPECT_STREQ(config->child("root").child_value("isWarPass"), "true");
    EXPECT_EQ(assets->getXml("ui"), nullptr) << "atlas XML is not served as a document";
    ASSERT_TRUE(assets->getByteArray("notes"));
    EXPECT_EQ(assets->getByteArray("notes")->length(), 5u);
    EXPECT_EQ(assets->getByteArray("bundle")->data(), (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(assets->getObjectAs<int>("hero"));
    EXPECT_EQ(*assets->getObjectAs<int>("hero"), 5);
    // Asking for the wrong type gives null, not an exception.
    EXPECT_EQ(assets->getObjectAs<std::string>("hero"), nullptr);
}

TEST_F(AssetManagerTest, TextPageAtlasGrowsInPlaceByExactlyItsRows) {
    assets->setFontRegistry(std::make_shared<FontRegistry>());
    // Set before the load, because the extra rows are added while the image is decoded.
    assets->setTextPageAtlas("ui", 8);
    assets->enqueue(dir / "pack/ui");
    loadAll();
    auto atlas = assets->getTextureAtlas("ui");
    ASSERT_TRUE(atlas);
    // pixels() is the buffer of the whole page, not just the 8x8 region, so it shows the added
    // rows.
    const PixelBuffer& px = atlas->getTexture("btn_a")->pixels();
    EXPECT_EQ(px.height, 16 + 8);
    // 32 pixels by 24 rows by 4 bytes is 3072.
    ASSERT_EQ(px.rgba.size(), std::size_t{32} * (16 + 8) * 4);
    // Decoded with room for the rows: no second buffer, and none of the slack a doubling would keep.
    EXPECT_EQ(px.rgba.capacity(), px.rgba.size());
    EXPECT_EQ(assets->getTextureAtlas("icons")->getTexture("icon")->pixels().height, 4)
        << "other atlases keep their size";
}

// The same file loaded again (a second pass through the loading scene) keeps the page the texts draw on;
// a changed file is decoded anew.
TEST_F(AssetManagerTest, TextPageAtlasLoadedAgainKeepsTheTextsPage) {
    auto fonts = std::make_shared<FontRegistry>();
    assets->setFontRegistry(fonts);
    assets->setTextPageAtlas("ui", 64);
    assets->enqueue(dir / "pack/ui");
    loadAll();
    ASSERT_EQ(fonts->textAtlas().pageCount(), 1u);
    // Holding the shared pointer keeps the first buffer alive, so a new buffer cannot get the same
    // address and pass for the old one.
    const auto first = assets->getTexture("btn_a")->sharedPixels();
    assets->enqueue(dir / "pack/ui");
    loadAll();
    ASSERT_TRUE(errors.list.empty()) << errors.list[0].first << ": " << errors.list[0].second;
    EXPECT_EQ(assets->getTexture("btn_a")->sharedPixels(), first);
    EXPECT_EQ(fonts->textAtlas().pageCount(), 1u);

    // The image keeps its size and only its blue channel changes, so the difference has to be
    // found in the content.
    testfiles::writePng(dir / "pack/ui/ui.png", 32, 16, 200);
    assets->enqueue(dir / "pack/ui");
    loadAll();
    const PixelBuffer& changed = assets->getTexture("btn_a")->pixels();
    EXPECT_NE(assets->getTexture("btn_a")->sharedPixels(), first);
    // The changed image has its own 16 rows, not 16 + 64 = 80.
    EXPECT_EQ(changed.height, 16);
    EXPECT_EQ(changed.rgba[2], 200) << "the new file's pixels";
}

// Two small atlases on one shared page: their regions keep their pixels and sizes, quads of both draw in one
// batch however they overlap, and the frame is the frame without the page; a large atlas keeps its own.
TEST_F(AssetManagerTest, SmallAtlasesShareOnePageAndDrawAsBefore) {
    testfiles::writePng(dir / "big/big.png", 300, 8, 9);
    testfiles::writeText(dir / "big/big.xml", R"(<TextureAtlas imagePath="big.png">
  <SubTexture name="wide" x="0" y="0" width="300" height="8"/></TextureAtlas>)");
    // A second manager without shared pages provides the reference for the pixels, sizes and
    // frames.
    auto own = AssetManager::create(audio);
    own->enqueue(dir / "pack/ui");
    own->loadQueue(nullptr);
    while (own->isLoading()) own->poll();
    assets->setSharedPages(true);
    assets->enqueue(dir / "pack/ui/ui.xml");
    assets->enqueue(dir / "pack/ui/ui.png");
    loadAll();
    // A later load goes on the same page.
    assets->enqueue(dir / "pack/ui/sub");
    assets->enqueue(dir / "big");
    loadAll();
    ASSERT_TRUE(errors.list.empty());
    // Both small atlases fit one page although they came in separate loads, and the 300-pixel-wide
    // one is not counted as a shared page.
    EXPECT_EQ(assets->sharedPageCount(), 1u);
    const auto a = assets->getTexture("btn_a"), icon = assets->getTexture("icon");
    ASSERT_TRUE(a && icon);
    EXPECT_EQ(a->sharedPixels(), icon->sharedPixels());
    EXPECT_NE(assets->getTexture("wide")->sharedPixels(), a->sharedPixels());
    for (const char* name : {"btn_a", "btn_b", "btn_c", "icon"}) {
        const auto shared = assets->getTexture(name), alone = own->getTexture(name);
        EXPECT_EQ(shared->width(), alone->width()) << name;
        // Regions sit at different places on a shared page, so the cut-out pixels are compared,
        // not the buffers.
        EXPECT_EQ(shared->regionPixels().rgba, alone->regionPixels().rgba) << name;
    }
    auto frameOf = [](AssetManager& m, int& drawCalls) {
        auto r = SdlRenderer::createHeadless(48, 48);
        r->beginFrame({0, 0, 0, 255});
        float at = 0;
        // The names alternate between the two atlases, so with separate pages each quad needs a
        // texture change and no two can be batched.
        for (const char* name : {"btn_a", "icon", "btn_b", "btn_c"}) {
            const auto t = m.getTexture(name);
            const Color c{255, 255, 255, 255};
            r->drawQuad(t.get(),
                        {Vertex{at, at, 0, 0, c}, Vertex{at + 16, at, 1, 0, c}, Vertex{at, at + 16, 0, 1, c},
                         Vertex{at + 16, at + 16, 1, 1, c}},
                        BlendMode::Normal, nullptr);
            // Quads of 16 pixels placed 6 apart overlap, so a batch that changed the drawing order
            // would change the frame.
            at += 6;
        }
        r->endFrame();
        drawCalls = r->drawCallsLastFrame();
        return r->lastFrame()->pixels().rgba;
    };
    int sharedCalls = 0, ownCalls = 0;
    // These calls also fill the two counters, so they must come before the checks on them.
    EXPECT_EQ(frameOf(*assets, sharedCalls), frameOf(*own, ownCalls));
    EXPECT_EQ(sharedCalls, 1);
    EXPECT_EQ(ownCalls, 4);
    assets->purge();
    EXPECT_EQ(assets->sharedPageCount(), 0u);
}

TEST_F(AssetManagerTest, AmfFilesDecodeIntoValues) {
    // A dynamic anonymous object {a: 5}, then one whose member is cut short.
    testfiles::writeText(dir / "anim/hero.amf", std::string("\x0a\x0b\x01\x03\x61\x04\x05\x01", 8));
    testfiles::writeText(dir / "anim/broken.amf", std::string("\x0a\x0b\x01\x03\x61", 5));
    assets->enqueue(dir / "anim");
    loadAll();
    auto hero = assets->getValue("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ((*hero)["a"].asInt(), 5);
    // The cut-off file yields no value and one error with its path, while hero from the same
    // folder still decodes.
    EXPECT_EQ(assets->getValue("broken"), nullptr);
    ASSERT_EQ(errors.list.size(), 1u);
    EXPECT_EQ(errors.list[0].first, dir / "anim/broken.amf");
}

TEST_F(AssetManagerTest, BitmapFontsGoToTheFontRegistry) {
    auto fonts = std::make_shared<FontRegistry>();
    assets->setFontRegistry(fonts);
    testfiles::writePng(dir / "fonts/digits.png", 16, 16);
    testfiles::writeText(dir / "fonts/digits.fnt",
                         R"(<font><info face="Digits" size="10"/><common lineHeight="12"/>
        <pages><page id="0" file="digits.png"/></pages>
        <chars><char id="49" x="0" y="0" width="4" height="8" xoffset="0" yoffset="1" xadvance="5"/></chars></font>)");
    // Has no info, common or pages element, so it must be reported and not registered.
    testfiles::writeText(dir / "fonts/bad.fnt",
                         R"(<font><chars><char id="49" x="0" y="0" width="4" height="8"/></chars></font>)");
    assets->enqueue(dir / "fonts");
    loadAll();
    // The registry finds the font by its face name, not the file name. The cast confirms that it
    // is a bitmap font.
    auto font = std::dynamic_pointer_cast<BitmapFont>(fonts->font("Digits"));
    ASSERT_TRUE(font);
    // The advance of 5 belongs to size 10, so at size 20 it doubles: 5 * 20 / 10 = 10.
    EXPECT_FLOAT_EQ(font->advance(U'1', 20), 10);
    EXPECT_EQ(assets->getTexture("digits"), nullptr) << "the page texture belongs to the font";
    ASSERT_EQ(errors.list.size(), 1u);
    EXPECT_EQ(errors.list[0].first, dir / "fonts/bad.fnt");
}

TEST_F(AssetManagerTest, RemovePurgeAndRefill) {
    assets->enqueue(dir / "pack/ui");
    assets->enqueue(dir / "pack/other");
    loadAll();
    assets->removeTextureAtlas("ui");
    // Removing an atlas takes its regions out of the name lookup too; btn_c survives because it
    // belongs to the other atlas.
    EXPECT_EQ(assets->getTexture("btn_a"), nullptr);
    EXPECT_TRUE(assets->getTexture("btn_c"));
    assets->removeTexture("logo");
    EXPECT_EQ(assets->getTexture("logo"), nullptr);
    assets->removeXml("config");
    EXPECT_EQ(assets->getXml("config"), nullptr);
    assets->removeByteArray("notes");
    EXPECT_EQ(assets->getByteArray("notes"), nullptr);

    // dispose empties the manager but does not end its use: the load below must work on the same
    // object.
    assets->dispose();
    EXPECT_EQ(assets->getTextureAtlas("icons"), nullptr);
    EXPECT_TRUE(assets->getTextureNames().empty());
    assets->enqueue(dir / "pack/ui");
    loadAll();
    EXPECT_TRUE(assets->getTexture("btn_a"));
}

TEST_F(AssetManagerTest, ManagersAreIndependent) {
    auto other = AssetManager::create(audio);
    assets->enqueue(dir / "pack/other/logo.png");
    other->enqueue(dir / "pack/ui");
    // Runs only the first manager. The other has its own queue, which does not start until its
    // loadQueue call.
    loadAll();
    other->loadQueue(nullptr);
    while (other->isLoading()) other->poll();
    EXPECT_TRUE(assets->getTexture("logo"));
    EXPECT_EQ(assets->getTexture("btn_a"), nullptr);
    EXPECT_TRUE(other->getTexture("btn_a"));
    EXPECT_EQ(other->getTexture("logo"), nullptr);
}

TEST_F(AssetManagerTest, StorageFileOverridesThePackagedOne) {
    testfiles::writeText(dir / "storage/other/config.xml", "<root><isWarPass>false</isWarPass></root>");
    testfiles::writeText(dir / "storage/other/elsewhere.txt", "ignored: not queued");
    // A queued path under the second folder is looked up at the same relative place under the
    // first: pack/other/config.xml becomes storage/other/config.xml.
    assets->setOverrideRoot(dir / "storage", dir / "pack");
    assets->enqueue(dir / "pack/other");
    loadAll();
    EXPECT_STREQ(assets->getXml("config")->child("root").child_value("isWarPass"), "false");
    // The storage folder only replaces queued files; a file found there alone adds nothing.
    EXPECT_EQ(assets->getByteArray("elsewhere"), nullptr);
    EXPECT_EQ(assets->getByteArray("notes")->length(), 5u) << "files without an update stay packaged";
}

TEST_F(AssetManagerTest, OverrideByFileName) {
    testfiles::writeText(dir / "downloads/notes.txt", "updated!");
    assets->addOverride("notes.txt", dir / "downloads/notes.txt");
    assets->enqueue(dir / "pack/other/notes.txt");
    loadAll();
    // The replacement has 8 characters and the packaged text 5, so the length tells which one was
    // read.
    EXPECT_EQ(assets->getByteArray("notes")->length(), 8u);
}

TEST_F(AssetManagerTest, BadFilesAreReportedWithTheirPathAndTheLoadGoesOn) {
    testfiles::writeText(dir / "bad/broken.png", "this is not a png");
    testfiles::writeText(dir / "bad/old.atf", "ATF");
    testfiles::writeText(dir / "bad/bad.xml", "<root><unclosed></root>");
    testfiles::writeText(dir / "bad/lonely.xml", kIconsXml);  // an atlas without its texture
    // Queued by its own path, since scanning the folder cannot find a file that does not exist.
    assets->enqueue(dir / "bad/missing.png");
    assets->enqueue(dir / "bad");
    assets->enqueue(dir / "pack/other/logo.png");
    loadAll();
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(assets->getTexture("logo"));
    // Keyed by path, so a size of five means five different files were reported: the missing one
    // and four from the folder.
    std::map<std::string, std::string> byPath(errors.list.begin(), errors.list.end());
    ASSERT_EQ(byPath.size(), 5u);
    for (auto file : {"missing.png", "broken.png", "old.atf", "bad.xml", "lonely.xml"})
        EXPECT_TRUE(byPath.count(dir / (std::string("bad/") + file))) << file;
    EXPECT_NE(byPath[dir / "bad/missing.png"].find("not found"), std::string::npos);
    EXPECT_NE(byPath[dir / "bad/old.atf"].find("not supported"), std::string::npos);
}

TEST_F(AssetManagerTest, ErrorCallbackMayStopTheLoad) {
    // Disposes of the manager from inside its own poll, so poll must cope with its queue vanishing
    // during the callback.
    assets->setOnError([this](const std::string&, const std::string&) { assets->dispose(); });
    assets->enqueue(dir / "bad/missing.png");
    assets->enqueue(dir / "pack/other/logo.png");
    loadAll();
    EXPECT_FALSE(assets->isLoading());
    // A load stopped this way does not report 1, so a caller cannot take progress as the only sign
    // that loading has ended.
    EXPECT_TRUE(progress.empty());
}

TEST_F(AssetManagerTest, ProgressCallbackMayDropTheManager) {
    assets->enqueue(dir / "pack/other/logo.png");
    assets->loadQueue([this](double p) {
        // Drops the fixture's owning pointer while poll is still on the stack; the manager has to
        // stay valid until that call returns.
        if (p == 1.0) assets.reset();
    });
    // assets becomes null partway through, so the loop polls through a raw pointer and checks the
    // weak one before each call.
    auto raw = assets.get();
    auto weak = std::weak_ptr<AssetManager>(assets);
    for (int i = 0; i < 5 && !weak.expired(); ++i) raw->poll();
    EXPECT_TRUE(weak.expired());
}

TEST_F(AssetManagerTest, LoadQueueDuringALoadRunsAfterIt) {
    std::vector<std::string> events;
    // One file per slice makes the two-file load report twice below 1, which gives the two equal
    // entries expected at the end.
    assets->setSliceBudget(std::chrono::milliseconds(1000), 1);
    assets->enqueue(dir / "pack/other/logo.png");
    assets->loadQueue([&](double p) {
        if (p == 1.0) events.push_back("first done");
    });
    assets->enqueue(std::vector<std::string>{dir / "pack/other/notes.txt", dir / "pack/data/bundle.dat"});
    assets->loadQueue([&](double p) {
        // The logo belongs to the first load, so its presence shows that load had finished before
        // this one began.
        if (p < 1.0) events.push_back(assets->getTexture("logo") ? "second after first" : "second too early");
        if (p == 1.0) {
            events.push_back("second done");
            assets->enqueue(dir / "pack/sound/click.wav");
            // Starts a load from the callback that ends another. isLoading must stay true in
            // between, or the polling loop would stop early.
            assets->loadQueue([&](double q) {
                if (q == 1.0) events.push_back("third done");
            });
        }
    });
    for (int i = 0; i < 20 && assets->isLoading(); ++i) assets->poll();
    EXPECT_FALSE(assets->isLoading());
    EXPECT_EQ(events, (std::vector<std::string>{"first done", "second after first", "second after first",
                                                "second done", "third done"}));
    EXPECT_TRUE(assets->getByteArray("bundle"));
    EXPECT_TRUE(assets->getSound("click"));
}

TEST_F(AssetManagerTest, PlaceholdersWarnOncePerName) {
    std::vector<std::string> warnings;
    // setSink returns the sink it replaces. It is put back before the first ASSERT, because an
    // early return would leave a sink referring to the destroyed warnings vector.
    auto previous = log::setSink([&](log::Level level, std::string_view m) {
        if (level == log::Level::Warn) warnings.emplace_back(m);
    });
    EXPECT_EQ(assets->getTexture("nowhere"), nullptr);
    assets->setPlaceholders(true);
    auto a = assets->getTexture("nowhere");
    auto again = assets->getTexture("nowhere");
    auto b = assets->getTexture("elsewhere");
    log::setSink(previous);
    ASSERT_TRUE(a);
    // A placeholder is kept per name, so asking again returns the same texture and raises no
    // second warning.
    EXPECT_EQ(a, again);
    EXPECT_NE(a, b);
    // Four lookups give two warnings: one for each name, and none for the lookup made while
    // placeholders were off.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("nowhere"), std::string::npos);
    // A box: dark border, filled inside.
    const auto& px = a->pixels();
    EXPECT_EQ(px.rgba[0], 32);
    // Byte offset of the pixel at x = 20, y = 10: full rows first, then columns, at four bytes
    // each.
    const std::size_t inside = (static_cast<std::size_t>(px.width) * 10 + 20) * 4;
    EXPECT_GT(px.rgba[inside], 32);
    EXPECT_EQ(px.rgba[inside + 3], 255);
}

TEST_F(AssetManagerTest, PlaceholderCarriesItsNameWhenFontsAreSet) {
    assets->setPlaceholders(true);
    auto previous = log::setSink([](log::Level, std::string_view) {});
    auto plain = assets->getTexture("btn_missing");
    assets->setFontRegistry(std::make_shared<FontRegistry>());
    // Uses another name because the first placeholder was made without fonts and is kept as it is.
    auto labelled = assets->getTexture("btn_missing2");
    log::setSink(previous);
    // Black label pixels appear inside the box only with the label.
    auto darkInside = [](const Texture& t) {
        int n = 0;
        const auto& p = t.pixels();
        for (int y = 4; y < p.height - 4; ++y)
            for (int x = 4; x < p.width - 4; ++x) {
                const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
                if (q[0] < 20 && q[1] < 20 && q[2] < 20) ++n;
            }
        return n;
    };
    EXPECT_EQ(darkInside(*plain), 0);
    EXPECT_GT(darkInside(*labelled), 10);
}

TEST_F(AssetManagerTest, VerboseLogsEachAsset) {
    std::vector<std::string> infos;
    auto previous = log::setSink([&](log::Level level, std::string_view m) {
        if (level == log::Level::Info) infos.emplace_back(m);
    });
    assets->setVerbose(true);
    assets->enqueue(dir / "pack/other/logo.png");
    loadAll();
    log::setSink(previous);
    ASSERT_FALSE(infos.empty());
    // Checks the last line only, as other information may be logged before it.
    EXPECT_NE(infos.back().find("logo"), std::string::npos);
}

}  // namespace
