/*
 * Checks how a texture atlas is built from XML over a real image and then queried by name. The
 * fixture writes a PNG and loads it as the root texture, and the tests hand that texture and an
 * XML string to fromXml(). They then look at the regions returned: their pixel rectangles, frames,
 * rotation, scaling and lookup order. The last test feeds in broken documents and checks that the
 * error text names both the region and the source file.
 */
#include "engine/assets/TextureAtlas.h"

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "engine/core/Error.h"
#include "engine/render/TextureLoader.h"

using namespace engine;

namespace {

// The icons are listed as 2, 10, 1 so that the order of the document differs from the order of the
// names. icon_2 is a 16 x 16 region shown inside a 20 x 22 frame, and icon_10 is stored turned.
const char* kAtlas = R"(<TextureAtlas imagePath="ui.png">
  <SubTexture name="btn_up" x="0" y="0" width="40" height="20"/>
  <SubTexture name="btn_down" x="40" y="0" width="40" height="20"/>
  <SubTexture name="icon_2" x="0" y="20" width="16" height="16" frameX="-2" frameY="-3" frameWidth="20" frameHeight="22"/>
  <SubTexture name="icon_10" x="16" y="20" width="10" height="30" rotated="true"/>
  <SubTexture name="icon_1" x="50" y="20" width="8" height="8"/>
</TextureAtlas>)";

class AtlasTest : public ::testing::Test {
protected:
    testfiles::TempDir dir{"atlas"};
    Ptr<Texture> texture;
    // The image must be large enough for every region of kAtlas: the furthest right edge is 40 +
    // 40 = 80 of 100, and the lowest bottom edge is 20 + 30 = 50 of 64.
    void SetUp() override {
        testfiles::writePng(dir / "ui.png", 100, 64);
        texture = loadTextureFile(dir / "ui.png");
    }
};

TEST_F(AtlasTest, RegionsAndFramesFromXml) {
    auto atlas = TextureAtlas::fromXml(texture, kAtlas);
    ASSERT_EQ(atlas->size(), 5u);

    auto down = atlas->getTexture("btn_down");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->rootPixelRect().x, 40);
    EXPECT_EQ(down->rootPixelRect().width, 40);
    EXPECT_FLOAT_EQ(down->width(), 40);
    EXPECT_FALSE(down->frame());

    auto framed = atlas->getTexture("icon_2");
    ASSERT_TRUE(framed->frame());
    EXPECT_FLOAT_EQ(framed->frame()->x, -2);
    EXPECT_FLOAT_EQ(framed->frame()->y, -3);
    EXPECT_FLOAT_EQ(framed->width(), 20);
    EXPECT_FLOAT_EQ(framed->height(), 22);
    EXPECT_FLOAT_EQ(framed->regionWidth(), 16);

    auto rotated = atlas->getTexture("icon_10");
    EXPECT_TRUE(rotated->rotated());
    // The footprint in the texture is 10 wide and 30 high; shown turned, the texture is 30 x 10.
    EXPECT_EQ(rotated->rootPixelRect().width, 10);
    EXPECT_EQ(rotated->rootPixelRect().height, 30);
    EXPECT_FLOAT_EQ(rotated->width(), 30);
    EXPECT_FLOAT_EQ(rotated->height(), 10);

    // The region really shows those pixels: red = x, green = y of the source image.
    auto uv = down->rootUV(0, 0);
    const auto& px = down->pixels();
    // UVs run from 0 to 1 over the whole root image, so the left edge of btn_down is 0.4, and 0.4
    // * 100 gives pixel column 40.
    const int x = static_cast<int>(uv.x * px.width), y = static_cast<int>(uv.y * px.height);
    EXPECT_EQ(px.rgba[(y * px.width + x) * 4], 40);
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
}

TEST_F(AtlasTest, PrefixQueriesAreInNameOrder) {
    auto atlas = TextureAtlas::fromXml(texture, kAtlas);
    // Names compare character by character, not as numbers, so icon_10 comes before icon_2.
    EXPECT_EQ(atlas->getNames("icon_"), (std::vector<std::string>{"icon_1", "icon_10", "icon_2"}));
    auto textures = atlas->getTextures("icon_");
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[0], atlas->getTexture("icon_1"));
    EXPECT_EQ(textures[2], atlas->getTexture("icon_2"));
    EXPECT_EQ(atlas->getNames().size(), 5u);
    EXPECT_TRUE(atlas->getNames("zzz").empty());
}

TEST_F(AtlasTest, ScaledTextureDividesPixelCoordinates) {
    // At scale 2 the 40 pixel wide region measures 20 units, while rootPixelRect() stays in
    // unscaled image pixels.
    auto scaled = loadTextureFile(dir / "ui.png", 2);
    auto atlas = TextureAtlas::fromXml(scaled, kAtlas);
    auto down = atlas->getTexture("btn_down");
    EXPECT_FLOAT_EQ(down->width(), 20);
    EXPECT_EQ(down->rootPixelRect().x, 40);
}

TEST_F(AtlasTest, BadDocumentsAreErrorsNamingTheRegion) {
    struct Case {
        const char* xml;
        const char* mentions;
    };
    // Region 'a' would end at x = 90 + 20 = 110 in an image 100 wide, 'r' is 90 high in an image
    // of 64, and 'n' starts left of the image.
    for (auto c :
         {Case{"<TextureAtlas><SubTexture name='a' x='90' y='0' width='20' height='4'/></TextureAtlas>",
               "'a'"},
          Case{"<TextureAtlas><SubTexture name='r' x='0' y='0' width='70' height='90' "
               "rotated='true'/></TextureAtlas>",
               "'r'"},
          Case{"<TextureAtlas><SubTexture name='n' x='-1' y='0' width='2' height='2'/></TextureAtlas>",
               "'n'"},
          Case{"<TextureAtlas><SubTexture x='0' y='0' width='2' height='2'/></TextureAtlas>",
               "without a name"},
          Case{"<TextureAtlas><SubTexture name='nan' x='nan' y='0' width='2' height='2'/></TextureAtlas>",
               "'nan'"},
          Case{"<Other/>", "no TextureAtlas"}, Case{"<TextureAtlas><Sub", "XML error"}}) {
        try {
            TextureAtlas::fromXml(texture, c.xml, "ui.xml");
            // ADD_FAILURE records the miss without leaving the test, so the remaining cases still
            // run.
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("ui.xml"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
