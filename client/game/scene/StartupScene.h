#pragma once
#include <string>
#include <vector>

#include "client/com/scene/BaseScene.h"
#include "engine/core/Ptr.h"

namespace engine {
class TextField;
class Quad;
}  // namespace engine

namespace game::scene {

// Stand-in for the first loading scene until the start-up scenes are built: loads the asset folder
// "other", initialises the language pack and the switches of config.xml, takes over the logo and shows
// the edition, the switches and a few language texts.
class StartupScene : public com::scene::BaseScene {
public:
    // Language keys whose texts the scene shows.
    static const std::vector<std::string>& shownTexts();

    void init() override;
    void show() override;
    void hide() override;
    bool loaded() const { return loaded_; }
    // The lines on the screen, top to bottom.
    std::vector<std::string> lines() const;

private:
    void onLoaded();
    void fill();
    engine::Ptr<engine::TextField> addLine(const std::string& text, float y, float size, std::uint32_t color);

    bool loaded_ = false;
    bool loading_ = false;
    engine::Ptr<engine::Quad> panel_;
    std::vector<engine::Ptr<engine::TextField>> texts_;
};

}  // namespace game::scene
