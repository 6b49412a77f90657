/*
 * Supplies the documents, textures and clips for the Spriter tests. Text flows from walk or a
 * hand-written entity through scml, which adds the folder, to parse and AnimationSet::convert, and
 * the fixture's clip() joins the result with a new atlas and starts it. Piece names in the folder
 * and region names in the atlas have to agree, apart from the .png ending. The fixture also resets
 * the global speed and frame clock around each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/spriter/AnimationSet.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/Juggler.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/render/Texture.h"

namespace spriter_test {

inline std::shared_ptr<pugi::xml_document> parse(const std::string& text) {
    auto doc = std::make_shared<pugi::xml_document>();
    // EXPECT is used because ASSERT cannot return from a function with a result. Broken text is
    // reported with its content, and the caller still gets a document.
    EXPECT_TRUE(doc->load_string(text.c_str())) << text;
    return doc;
}

// One folder "p" of pieces "p/a" (20 x 10), "p/b" (30 x 10) and "p/weapon" (8 x 40).
inline const char* kFolders = R"(<folder id="0" name="p">
  <file id="0" name="p/a.png" width="20" height="10" pivot_x="0" pivot_y="1"/>
  <file id="1" name="p/b.png" width="30" height="10"/>
  <file id="2" name="p/weapon.png" width="8" height="40"/>
</folder>)";

inline std::string scml(const std::string& entities) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?><spriter_data scml_version="1.0">)") +
           kFolders + entities + "</spriter_data>";
}

// An atlas of solid regions named like the pieces.
inline engine::Ptr<engine::TextureAtlas> atlas() {
    auto a = std::make_shared<engine::TextureAtlas>(engine::Texture::solid(64, 64, 0xff0000ff));
    a->addRegion("p/a", {0, 0, 20, 10});
    a->addRegion("p/b", {0, 10, 30, 10});
    a->addRegion("p/weapon", {40, 0, 8, 40});
    // No folder lists this region, so it can only appear through a swap.
    a->addRegion("w/sword", {50, 0, 6, 50});
    return a;
}

// "walk": 1000 ms; timeline 0 moves piece a from x 0 (t 0) to x 100 (t 500); timeline 1 holds piece b at
// angle 0 -> 90 -> 0; the mainline shows both from 0, only a from 600.
inline std::string walk(const std::string& looping) {
    // The argument is pasted in as raw attribute text right after length, so it has to begin with
    // a blank, as in ' looping="false"'. An empty string leaves the attribute out, and the clip
    // then loops.
    return R"(<entity id="0" name="unit"><animation id="0" name="walk" length="1000")" + looping + R"(>
  <mainline>
    <key id="0" time="0"><object_ref id="0" timeline="0" key="0" z_index="0"/><object_ref id="1" timeline="1" key="0" z_index="1"/></key>
    <key id="1" time="600"><object_ref id="0" timeline="0" key="1" z_index="0"/></key>
  </mainline>
  <timeline id="0" name="a">
    <key id="0" time="0"><object folder="0" file="0" x="0" y="0"/></key>
    <key id="1" time="500"><object folder="0" file="0" x="100" y="-40" a="0.5"/></key>
  </timeline>
  <timeline id="1" name="b">
    <key id="0" time="0"><object folder="0" file="1" x="10" y="0" angle="0"/></key>
    <key id="1" time="400"><object folder="0" file="1" x="10" y="0" angle="270"/></key>
  </timeline>
</animation></entity>)";
}

// Clips at speed 1 with a clean frame clock.
class Spriter : public ::testing::Test {
protected:
    void SetUp() override {
        game::common::Constants::speed = 1;
        com::view::ViewRuntime::attach(&juggler, nullptr);
    }
    void TearDown() override {
        game::common::Constants::speed = 1;
        // The runtime was given a plain pointer to juggler, which dies with the fixture, so it has
        // to be detached first.
        com::view::ViewRuntime::detach();
    }
    engine::Ptr<spriter::SpriterClip> clip(const std::string& document, const std::string& name = "walk") {
        // The parsed document is gone once this statement ends; the clip keeps only the converted
        // set. The clip is not put on the juggler here, so tests that need the clock add it
        // themselves.
        auto c =
            std::make_shared<spriter::SpriterClip>(spriter::AnimationSet::convert(*parse(document)), atlas());
        c->play(name);
        return c;
    }
    engine::Juggler juggler;
};

}  // namespace spriter_test
