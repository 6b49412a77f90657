#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSession.h"
#include "app/ScenarioDriver.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/SpriterClip.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"

namespace art_test {

// One client started the way `game --headless --view CurrencyBar` starts it, shared by the tests of this
// program: the framework, every atlas folder the game loads from the built demo assets, the language pack
// and the data bundle, and no server. Textures the atlases lack stay missing (no placeholders).
class Art : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        const fs::path assets = fs::path(GAME_BINARY_DIR) / "assets";
        ASSERT_TRUE(fs::exists(assets / "other/languagepack.xml")) << "demo assets not built";
        storage_ = fs::temp_directory_path() / ("art_test_" + std::to_string(::getpid()));
        session_ = std::make_unique<app::GameSession>(
            app::CommandLine::parse({"--headless", "--view", "CurrencyBar", "--assets", assets.string(),
                                     "--storage", storage_.string()},
                                    {GAME_BINARY_DIR "/bin", std::nullopt, "/nonexistent"}));
        driver_.emplace(session_->driver());
        for (int i = 0; i < 24 * 60 && !session_->viewOpen(); ++i) driver_->frame();
        ASSERT_TRUE(session_->viewOpen()) << "the client did not start";
        game::manager::AssetMgr::instance()->setPlaceholders(false);
        // Files the views and battles ask for and the demo assets lack.
        previousSink_ = engine::log::setSink([](engine::log::Level level, std::string_view line) {
            if (line.find("file not found") != std::string_view::npos) notFound_.emplace_back(line);
            if (previousSink_) previousSink_(level, line);
        });
        ASSERT_FALSE(game::manager::AssetMgr::instance()->getTextureAtlasNames().empty())
            << "no atlas under " << assets;
    }
    static void TearDownTestSuite() {
        engine::log::setSink(previousSink_);
        driver_.reset();
        session_.reset();
        std::filesystem::remove_all(storage_);
    }
    void SetUp() override {
        ASSERT_TRUE(session_ && session_->viewOpen());
        com::dialog::DialogMgr::instance()->closeAllDialog();
        advance(0.1);
        game::view::viewBase::LayoutKit::clearStandIns();
    }
    void TearDown() override {
        if (session_) com::dialog::DialogMgr::instance()->closeAllDialog();
    }

    static engine::Application& app() { return session_->app(); }
    static void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 24) driver_->frame();
    }
    static void screenshot(const std::string& name) {
        app().screenshot(std::string(GAME_BINARY_DIR) + "/art_" + name + ".png");
    }
    // Pictures under `root` shown at another size than their texture's, more than a pixel and 15 % off (a
    // layout that sizes a plain picture asks for a texture of that size; one texture may serve two screens
    // at sizes a little apart, as the boss frames do at 86 x 84 on the map and 95 x 95 on the stage
    // panel), as "name WxH for wxh". A picture
    // named after one texture that now shows another (a head filled in later) and the pieces of animated
    // clips are sized by their screens.
    static std::string resized(const engine::DisplayObjectContainer& root) {
        std::string out;
        auto assets = game::manager::AssetMgr::instance();
        for (const auto& child : root.children()) {
            if (std::dynamic_pointer_cast<spriter::SpriterClip>(child)) continue;
            if (auto image = std::dynamic_pointer_cast<engine::Image>(child);
                image && !image->name().empty()) {
                const auto named = assets->getTexture(image->name());
                if (named && named != image->texture()) continue;
                const auto& t = *image->texture();
                // Portraits and avatars, and the back and ring around a portrait, are drawn at each frame's
                // size (67, 72, 84, 120...): one picture, many sizes.
                if (t.name().starts_with("photo_") || t.name().starts_with("mphoto_") ||
                    t.name().starts_with("ui_pvp_renwutouxiang") || t.name().starts_with("ui_touxiangdi01_"))
                    continue;
                const float w = std::abs(image->width()), h = std::abs(image->height());
                auto off = [](float shown, float natural) {
                    return std::abs(shown - natural) > std::max(1.0f, natural * 0.15f);
                };
                if (off(w, t.width()) || off(h, t.height()))
                    out += (out.empty() ? "" : ", ") + image->name() + " " + std::to_string(int(t.width())) +
                           "x" + std::to_string(int(t.height())) + " for " + std::to_string(int(w)) + "x" +
                           std::to_string(int(h));
            }
            if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child)) {
                const auto inner = resized(*c);
                if (!inner.empty()) out += (out.empty() ? "" : ", ") + inner;
            }
        }
        return out;
    }
    // The "file not found" lines logged since the last call, one a line.
    static std::string takeNotFound() {
        std::string out;
        for (const auto& l : notFound_) out += "\n    " + l;
        notFound_.clear();
        return out;
    }
    // The names that got a stand-in, comma-separated.
    static std::string standIns() {
        std::string out;
        for (const auto& n : game::view::viewBase::LayoutKit::standIns())
            out += (out.empty() ? "" : ", ") + n;
        return out;
    }

    inline static std::unique_ptr<app::GameSession> session_;
    inline static std::optional<app::ScenarioDriver> driver_;
    inline static std::filesystem::path storage_;
    inline static engine::log::Sink previousSink_;
    inline static std::vector<std::string> notFound_;
};

}  // namespace art_test
